#pragma once
// An image of a document, loaded by its object number and decoded by MuPDF, the
// decoder that draws the page: /Decode arrays, indexed, CMYK, ICC-based and
// other colour spaces, 1-bit and fax-coded data come out as the page shows them.
//
// The image holds its own copy of the stored data, so once loaded (under the
// document's lock, where several threads share one document) it is decoded
// without touching the document.

#include "pdf/belge.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace nurvela::pdf {

// Decoded pixels, held by MuPDF: 8 bits a sample, no alpha, rows `adim()` bytes apart.
class Piksel {
public:
    int en() const noexcept { return en_; }
    int boy() const noexcept { return boy_; }
    int bant() const noexcept { return bant_; } // 1 grey, 3 RGB
    std::ptrdiff_t adim() const noexcept { return adim_; }
    const std::uint8_t* veri() const noexcept { return veri_; }

private:
    friend class Resim;
    explicit Piksel(Opak<fz_pixmap> p);
    Opak<fz_pixmap> p_;
    int en_ = 0, boy_ = 0, bant_ = 0;
    std::ptrdiff_t adim_ = 0;
    const std::uint8_t* veri_ = nullptr;
};

class Resim {
public:
    // Image XObject `num` of `belge`. Throws PdfHatasi when the object is not an
    // image or MuPDF cannot read it.
    static Resim yukle(const Belge& belge, int num);

    int en() const noexcept { return en_; }   // as stored, pixels
    int boy() const noexcept { return boy_; }

    // The pixels for drawing the image at en x boy: MuPDF decodes a JPEG at a half,
    // a quarter or an eighth of its size when that still covers en x boy, so the
    // result may be larger than asked, never smaller than that or than the image.
    // Grey stays grey, every other colour space becomes RGB. Nothing when the
    // decoded pixels carry alpha. Throws PdfHatasi when the data cannot be decoded.
    std::optional<Piksel> gri_ya_da_rgb(int en, int boy) const;

private:
    explicit Resim(Opak<fz_image> r);
    Opak<fz_image> r_;
    int en_ = 0, boy_ = 0;
};

} // namespace nurvela::pdf
