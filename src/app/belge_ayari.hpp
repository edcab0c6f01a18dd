#pragma once
// The document-photo setting as the program uses it: whether photos of paper are
// straightened as they are converted, and in which look. The look is stored by
// its name ("gri", "siyah-beyaz"); a missing switch means off, a missing or
// unknown look grey. UI thread only, as every setting.

#include "app/ayar_deposu.hpp"
#include "donusturucu/belge_gorunumu.hpp"

#include <optional>

namespace nurvela {

BelgeGorunumu belge_gorunumu(const AyarDeposu& ayarlar);
void belge_gorunumu_yaz(AyarDeposu& ayarlar, BelgeGorunumu gorunum);

// What the converter is told to do with images: nothing while the switch is off.
std::optional<BelgeGorunumu> belge_duzeltme_ayari(const AyarDeposu& ayarlar);

} // namespace nurvela
