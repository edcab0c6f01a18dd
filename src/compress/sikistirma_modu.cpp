/*
 * Looks a mode up in SIKISTIRMA_MODLARI, by enumerator or by name, by scanning its rows.
 */
#include "compress/sikistirma_modu.hpp"

namespace nurvela {

const SikistirmaModuBilgisi& bilgi(SikistirmaModu mod)
{
    for (const SikistirmaModuBilgisi& b : SIKISTIRMA_MODLARI)
        if (b.mod == mod)
            return b;
    return SIKISTIRMA_MODLARI[2];   // unreachable: every enumerator has its row
}

std::optional<SikistirmaModu> sikistirma_modu(std::string_view ad)
{
    // The match is exact, case included: "Maks" finds nothing.
    for (const SikistirmaModuBilgisi& b : SIKISTIRMA_MODLARI)
        if (b.ad == ad)
            return b.mod;
    return std::nullopt;
}

std::string_view sikistirma_modu_adlari()
{
    return "maks, dengeli, metin, guclu";
}

} // namespace nurvela
