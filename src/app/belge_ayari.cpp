/*
 * Translates between the stored look name and its enum value, and joins look and switch into one
 * optional.
 */
#include "app/belge_ayari.hpp"

#include <string>

namespace nurvela {

BelgeGorunumu belge_gorunumu(const AyarDeposu& ayarlar)
{
    const std::string ad = ayarlar._ayar_oku(BELGE_GORUNUMU_AYARI, std::string(belge_gorunumu_adi(BelgeGorunumu::gri)));
    // A name that matches no look decodes to nothing and becomes grey here.
    return belge_gorunumu_coz(ad).value_or(BelgeGorunumu::gri);
}

void belge_gorunumu_yaz(AyarDeposu& ayarlar, BelgeGorunumu gorunum)
{
    ayarlar._ayar_yaz(BELGE_GORUNUMU_AYARI, std::string(belge_gorunumu_adi(gorunum)));
}

std::optional<BelgeGorunumu> belge_duzeltme_ayari(const AyarDeposu& ayarlar)
{
    if (!ayarlar._ayar_oku(BELGE_DUZELT_AYARI, false))
        return std::nullopt;
    return belge_gorunumu(ayarlar);
}

} // namespace nurvela
