#pragma once
// The one JPEG encoder (MuPDF 1.21 has none): libvips in the image module, with
// optimised Huffman tables, which make the same picture about a tenth smaller,
// metadata stripped, and Lanczos shrinking to a longest side where asked. The first
// call loads the module; a module that cannot be loaded throws DonusumHatasi.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nurvela {

struct Jpeg {
    std::vector<std::uint8_t> veri;
    int en = 0;
    int boy = 0;
    int bant = 0; // 1 grey, 3 RGB
};

// `bant` is 1 (grey) or 3 (RGB), 8 bits a sample, rows `adim` bytes apart. With
// `max_px` > 0 an image whose longer side exceeds it is shrunk to fit inside
// max_px x max_px, keeping its aspect ratio; it is never enlarged.
Jpeg jpeg_kodla(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite,
                int max_px = 0);

// The same from a stored JPEG (8-bit grey or RGB), decoded at a half, quarter or
// eighth of its size where that still leaves max_px. Throws std::runtime_error
// when the data is not such a JPEG.
Jpeg jpeg_yeniden_kodla(const std::uint8_t* jpeg, std::size_t boyut, int kalite, int max_px);

} // namespace nurvela
