#pragma once
// How a straightened document photo looks as a page, and its names in the
// settings file and on the command line.

#include <optional>
#include <string_view>

namespace nurvela {

enum class BelgeGorunumu {
    gri,         // greyscale, stored as JPEG
    siyah_beyaz, // 1 bit a pixel after a threshold, stored losslessly
};

// "gri", "siyah-beyaz".
constexpr std::string_view belge_gorunumu_adi(BelgeGorunumu g)
{
    return g == BelgeGorunumu::gri ? "gri" : "siyah-beyaz";
}

// The look named `ad` (belge_gorunumu_adi's texts, exactly); nothing for any other text.
constexpr std::optional<BelgeGorunumu> belge_gorunumu_coz(std::string_view ad)
{
    for (BelgeGorunumu g : {BelgeGorunumu::gri, BelgeGorunumu::siyah_beyaz})
        if (ad == belge_gorunumu_adi(g))
            return g;
    return std::nullopt;
}

} // namespace nurvela
