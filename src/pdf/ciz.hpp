#pragma once
// Rendering a page to a tightly packed 8-bit RGB buffer (no alpha).

#include "pdf/belge.hpp"

#include <cstdint>
#include <vector>

namespace nurvela::pdf {

struct RgbGoruntu {
    int en = 0;
    int boy = 0;
    std::vector<std::uint8_t> veri; // en * 3 bytes a row, rows top to bottom
};

// At `zoom` (1 = 72 dpi), the page's own rotation applied. The size is MuPDF's
// rounding of the scaled page box (may be one pixel larger than the exact product).
RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, float zoom);

// Scaled so the result is exactly en x boy pixels.
RgbGoruntu sayfa_ciz_boyut(const Belge& belge, int sayfa, int en, int boy);

// Renders with any transformation matrix; the other two are shorthands.
RgbGoruntu sayfa_ciz_matris(const Belge& belge, int sayfa, fz_matrix matris);

} // namespace nurvela::pdf
