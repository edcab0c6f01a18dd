#pragma once
// One image frame becomes one PDF page: upright by its EXIF orientation, 8-bit
// RGB without alpha, at most 4000 px on the long side, JPEG quality 88 with
// optimised coding, on a page whose long side is the long side of A4.

#include "pdf/belge.hpp"

#include <vips/vips8>

namespace nurvela {

struct PikselBoyutu {
    int en = 0, boy = 0;
    bool operator==(const PikselBoyutu&) const = default;
};
struct SayfaBoyutu {
    double en = 0, boy = 0;
    bool operator==(const SayfaBoyutu&) const = default;
};

// The size after the 4000 px cap: the long side 4000, the short side in
// proportion, rounded, at least 1. Smaller images keep their size.
PikselBoyutu sinirli_boyut(PikselBoyutu piksel);

// The page for an upright image: long side 842 pt, the short side in proportion,
// both rounded to one decimal.
SayfaBoyutu sayfa_boyutu(PikselBoyutu piksel);

// The image as 8-bit sRGB with three bands: alpha dropped (not blended), grey,
// palette, CMYK and 16-bit images converted by libvips.
vips::VImage rgb_yap(vips::VImage im);

// Refuses, before anything is decoded, a frame larger than HEIC_MAKS_PIKSEL
// (2^28 px, 16384 x 16384): a GIF of a hundred bytes can claim a canvas of a
// billion pixels that its decoder allocates whole, and a PNG a few MB of zeros
// that take minutes to stream. Throws DonusumHatasi
// "Resim açılamadı: resim çok büyük (<en> x <boy> piksel).".
void kare_boyutunu_denetle(long long en, long long boy);

// Appends one page for the frame `im` to `pdf`. Works on sequential images: the
// scaling comes before the quarter turn, which needs the whole (smaller) image.
void kareyi_ekle(vips::VImage im, pdf::Belge& pdf);

} // namespace nurvela
