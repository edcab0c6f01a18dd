#pragma once
// One image frame becomes one PDF page: upright by its EXIF orientation, 8-bit
// RGB without alpha, at most 4000 px on the long side, JPEG quality 88 with
// optimised coding, on a page whose long side is the long side of A4.

#include "donusturucu/resim_modulu.hpp"

#include <vips/vips8>

namespace nurvela {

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

// The page for the frame `im`: its JPEG and its size. Works on sequential images:
// the scaling comes before the quarter turn, which needs the whole (smaller) image.
ResimKaresi kareyi_kodla(vips::VImage im);

// The frame as kareyi_kodla sees it (the same cap, upright), in 8-bit grey with
// one band.
vips::VImage gri_kare(vips::VImage im);

} // namespace nurvela
