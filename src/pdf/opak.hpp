#pragma once
// Ownership of MuPDF objects in the layer's public headers. Those headers name
// MuPDF's types but never include MuPDF: outside the layer the pointers are opaque,
// and only the layer, which sees MuPDF, can drop them (MuBirak is defined there).

#include <memory>

struct fz_display_list;
struct fz_document;
struct fz_font;
struct fz_image;
struct fz_pixmap;
struct pdf_document;
struct pdf_graft_map;
struct pdf_obj;

namespace nurvela::pdf {

// Drops one reference on this thread's context; never throws.
struct MuBirak {
    void operator()(pdf_document* p) const noexcept;
    void operator()(pdf_graft_map* p) const noexcept;
    void operator()(pdf_obj* p) const noexcept;
    void operator()(fz_display_list* p) const noexcept;
    void operator()(fz_font* p) const noexcept;
    void operator()(fz_image* p) const noexcept;
    void operator()(fz_pixmap* p) const noexcept;
};

template <class T>
using Opak = std::unique_ptr<T, MuBirak>;

} // namespace nurvela::pdf
