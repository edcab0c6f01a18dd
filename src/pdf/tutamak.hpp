#pragma once
// RAII handles for MuPDF objects inside the layer. A handle owns one reference and
// drops it on the context of the thread that lets it go (any clone of the base
// context may drop what another clone made). Nothing outside the PDF layer calls
// fz_drop_*; the layer's public headers hold MuPDF objects as Opak (opak.hpp).

#include "pdf/baglam.hpp"

#include <utility>

namespace nurvela::pdf {

template <class T, void (*Birak)(fz_context*, T*)>
class Tutamak {
public:
    Tutamak() = default;
    explicit Tutamak(T* p) noexcept : p_(p) {}
    Tutamak(const Tutamak&) = delete;
    Tutamak& operator=(const Tutamak&) = delete;
    Tutamak(Tutamak&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Tutamak& operator=(Tutamak&& o) noexcept
    {
        if (this != &o) {
            birak();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    ~Tutamak() { birak(); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    void birak() noexcept
    {
        if (p_) {
            // Dropping never throws in MuPDF; fz_try here only keeps a broken
            // object from unwinding through a destructor.
            fz_context* ctx = baglam();
            T* p = std::exchange(p_, nullptr);
            fz_try(ctx) { Birak(ctx, p); }
            fz_catch(ctx) {}
        }
    }

private:
    T* p_ = nullptr;
};

inline void belge_birak(fz_context* c, pdf_document* d) { pdf_drop_document(c, d); }

using BelgeTutamak = Tutamak<pdf_document, belge_birak>;
using SayfaTutamak = Tutamak<fz_page, fz_drop_page>;
using PikselTutamak = Tutamak<fz_pixmap, fz_drop_pixmap>;
using TamponTutamak = Tutamak<fz_buffer, fz_drop_buffer>;
using AsiHaritasiTutamak = Tutamak<pdf_graft_map, pdf_drop_graft_map>;
using ResimTutamak = Tutamak<fz_image, fz_drop_image>;
using FontTutamak = Tutamak<fz_font, fz_drop_font>;
using NesneTutamak = Tutamak<pdf_obj, pdf_drop_obj>;
using CihazTutamak = Tutamak<fz_device, fz_drop_device>;
using ListeTutamak = Tutamak<fz_display_list, fz_drop_display_list>;

} // namespace nurvela::pdf
