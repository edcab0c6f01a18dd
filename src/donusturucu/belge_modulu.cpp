/*
 * Picks at compile time where the function table comes from: a loaded module, a linked-in symbol,
 * or nowhere, with a throw.
 */
#include "donusturucu/belge_modulu.hpp"

#include "donusturucu/yuklu_modul.hpp"

namespace nurvela {

#ifdef NURVELA_BELGE_MODULU_ADI

namespace {

constexpr ModulYeri YER{NURVELA_BELGE_MODULU_ADI, NURVELA_BELGE_MODULU_YOLU, NURVELA_DERLEME_AGACI};

} // namespace

const BelgeModulu& belge_modulu()
{
    return yuklu_modul<BelgeModulu>(YER, "nurvela_belge_modulu", BELGE_MODULU_SURUMU, "Belge düzeltme");
}

#elif defined(NURVELA_BELGESIZ)

const BelgeModulu& belge_modulu()
{
    throw DonusumHatasi("Belge düzeltme desteği yüklenemedi: bu derlemede OpenCV yok");
}

#else

const BelgeModulu& belge_modulu()
{
    // The header's address is also the table's because baslik is its first member, where it must
    // stay.
    return *reinterpret_cast<const BelgeModulu*>(nurvela_belge_modulu());
}

#endif

} // namespace nurvela
