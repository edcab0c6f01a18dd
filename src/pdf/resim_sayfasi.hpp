#pragma once
// A page that is one picture filling the whole page: a JPEG stream goes into the
// PDF as it is (DCTDecode, not decoded and encoded again); a 1-bit picture goes in
// losslessly, as CCITT Group 4 or Flate, whichever is smaller.

#include "pdf/belge.hpp"

#include <cstddef>

namespace nurvela::pdf {

// Appends a page of `en` x `boy` points showing the JPEG `veri` (8-bit RGB or grey).
void jpeg_sayfasi_ekle(Belge& belge, const unsigned char* veri, std::size_t boyut, float en, float boy);

// Appends a page of `en` x `boy` points showing the 1-bit picture `bitler`:
// `px_en` x `px_boy` pixels, eight a byte with the leftmost in the high bit, 1
// white, rows `adim` bytes apart.
void bit_sayfasi_ekle(Belge& belge, const unsigned char* bitler, int px_en, int px_boy, std::ptrdiff_t adim,
                      float en, float boy);

} // namespace nurvela::pdf
