#pragma once
// A page that is one picture: the JPEG stream goes into the PDF as it is
// (DCTDecode, not decoded and encoded again) and fills the whole page.

#include "pdf/belge.hpp"

#include <cstddef>

namespace nurvela::pdf {

// Appends a page of `en` x `boy` points showing the JPEG `veri` (8-bit RGB or grey).
void jpeg_sayfasi_ekle(Belge& belge, const unsigned char* veri, std::size_t boyut, float en, float boy);

} // namespace nurvela::pdf
