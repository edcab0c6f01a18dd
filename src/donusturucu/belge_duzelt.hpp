#pragma once
// Inside the document-photo module: the found sheet made a page.

#include "donusturucu/belge_modulu.hpp"

namespace nurvela {

// Long side of a straightened page in pixels: A4 at 200 dpi.
inline constexpr int BELGE_UZUN_PX = 2339;

// BelgeModulu::sayfa_duzelt: the perspective undone, the background divided out
// (white paper, dark ink), then either levels for grey or an adaptive threshold
// for black and white.
BelgeSayfasi sayfa_duzelt(const GriResim& foto, const Koseler& koseler, BelgeGorunumu gorunum);

// The page's size in pixels and points for a sheet whose sides measure `en` and
// `boy` in the photo: A4 (either way round) when their proportion is within 12 %
// of A4's, else their own, with the long side BELGE_UZUN_PX and 842 pt.
BelgeSayfasi sayfa_olcusu(double en, double boy);

} // namespace nurvela
