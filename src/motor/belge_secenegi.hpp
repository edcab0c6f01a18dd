#pragma once
// --belge[=gri|siyah-beyaz]: straighten every photo as a photo of paper, in the
// look named (siyah-beyaz when none is: the smallest page, and what a scanner of
// documents gives).

#include "donusturucu/belge_gorunumu.hpp"
#include "motor/komutlar.hpp"

#include <optional>
#include <string>

namespace nurvela::motor {

inline constexpr BelgeGorunumu VARSAYILAN_BELGE_GORUNUMU = BelgeGorunumu::siyah_beyaz;

// The look `arguman` asks for; nothing when it is not a --belge option. Throws
// KullanimHatasi for a look that does not exist.
inline std::optional<BelgeGorunumu> belge_secenegi(const std::string& arguman)
{
    if (arguman == "--belge")
        return VARSAYILAN_BELGE_GORUNUMU;
    if (!arguman.starts_with("--belge="))
        return std::nullopt;
    const std::string ad = arguman.substr(8);
    if (const std::optional<BelgeGorunumu> g = belge_gorunumu_coz(ad))
        return g;
    throw KullanimHatasi{"Geçersiz belge görünümü: " + (ad.empty() ? std::string("(boş)") : ad) +
                         " (gri ya da siyah-beyaz)"};
}

} // namespace nurvela::motor
