/*
 * Gives the rest of the program the text module's function table, either loaded at run time as YER
 * describes or, when NURVELA_METIN_MODULU_ADI is undefined, linked in, and forwards the font
 * search through it.
 */
#include "donusturucu/metin_modulu.hpp"

#include "donusturucu/metin.hpp"
#include "donusturucu/yuklu_modul.hpp"

namespace nurvela {

#ifdef NURVELA_METIN_MODULU_ADI

namespace {

constexpr ModulYeri YER{NURVELA_METIN_MODULU_ADI, NURVELA_METIN_MODULU_YOLU, NURVELA_DERLEME_AGACI};

} // namespace

const MetinModulu& metin_modulu()
{
    return yuklu_modul<MetinModulu>(YER, "nurvela_metin_modulu", METIN_MODULU_SURUMU, "Metin");
}

void metin_modulu_var_mi()
{
    modul_var_mi(YER, "Metin");
}

#else

const MetinModulu& metin_modulu()
{
    // The entry point returns the address of baslik, the table's first member, so the cast gives
    // back the whole table.
    return *reinterpret_cast<const MetinModulu*>(nurvela_metin_modulu());
}

void metin_modulu_var_mi() {}

#endif

std::optional<std::filesystem::path> metin_yazi_tipi()
{
    return metin_modulu().yazi_tipi();
}

} // namespace nurvela
