/*
 * Gives callers one way to reach the image function table, with the build deciding how: loaded
 * from a separate module, refused with an exception, or linked in directly.
 */
#include "donusturucu/resim_modulu.hpp"

#include "donusturucu/yuklu_modul.hpp"

namespace nurvela {

#ifdef NURVELA_RESIM_MODULU_ADI

namespace {

constexpr ModulYeri YER{NURVELA_RESIM_MODULU_ADI, NURVELA_RESIM_MODULU_YOLU, NURVELA_DERLEME_AGACI};

} // namespace

const ResimModulu& resim_modulu()
{
    return yuklu_modul<ResimModulu>(YER, "nurvela_resim_modulu", RESIM_MODULU_SURUMU, "Resim");
}

void resim_modulu_var_mi()
{
    modul_var_mi(YER, "Resim");
}

#elif defined(NURVELA_RESIMSIZ)

namespace {

[[noreturn]] void resim_kodu_yok()
{
    throw DonusumHatasi("Resim desteği yüklenemedi: bu derlemede resim kodu yok");
}

} // namespace

const ResimModulu& resim_modulu()
{
    resim_kodu_yok();
}

void resim_modulu_var_mi()
{
    resim_kodu_yok();
}

#else

const ResimModulu& resim_modulu()
{
    // The entry point returns the address of the table's first member, so this cast leads back to
    // the whole table; baslik must stay first.
    return *reinterpret_cast<const ResimModulu*>(nurvela_resim_modulu());
}

void resim_modulu_var_mi() {}

#endif

} // namespace nurvela
