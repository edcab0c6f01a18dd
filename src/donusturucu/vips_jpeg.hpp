#pragma once
// Inside the image module: the JPEG encoder on libvips images, and the two ways in
// that the module's table hands to the programs (see jpeg.hpp).

#include "donusturucu/jpeg.hpp"

#include <vips/vips8>

namespace nurvela {

// `resim` is 8-bit grey or sRGB; `max_px` as in jpeg.hpp.
Jpeg jpeg_kodla(vips::VImage resim, int kalite, int max_px = 0);

Jpeg pikselleri_kodla(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite,
                      int max_px);

Jpeg jpegi_yeniden_kodla(const std::uint8_t* jpeg, std::size_t boyut, int kalite, int max_px);

} // namespace nurvela
