#pragma once
// The four modes of the window, in one table: the mode's key, the top bar's
// button text and colour, in top-bar order.

#include "app/renk.hpp"

#include <QString>

#include <array>

namespace nurvela {

enum class Mod { ayir, birlestir, maas, sikistir };

struct ModBilgisi {
    Mod mod;
    const char* anahtar;       // "Ayır", "Birleştir", "Maaş", "Sıkıştır" (UTF-8)
    const char* dugme_metni;   // the top bar's button (UTF-8, a lone "&" shown as is)
    const char* renk;          // the mode's colour in RENK
};

inline const std::array<ModBilgisi, 4> MODLAR = {{
    {Mod::ayir, "Ayır", "✂  Düzenle & Ayır", RENK.ayir},
    {Mod::birlestir, "Birleştir", "🔗  Birleştir", RENK.birlestir},
    {Mod::maas, "Maaş", "💼  Maaş Evrak", RENK.maas},
    {Mod::sikistir, "Sıkıştır", "🗜  Sıkıştır", RENK.sikistir},
}};

inline const ModBilgisi& bilgi(Mod mod)
{
    return MODLAR[static_cast<std::size_t>(mod)];
}

inline QString mod_anahtari(Mod mod)
{
    return QString::fromUtf8(bilgi(mod).anahtar);
}

} // namespace nurvela
