#pragma once
// A converter module's table for its users: loaded once for the process, and
// every failure the front door's DonusumHatasi "<destek> desteği yüklenemedi:
// <reason>" ("Resim", "Metin").

#include "donusturucu/donusum_hatasi.hpp"
#include "ortak/modul.hpp"

#include <string>

namespace nurvela {

// Loaded on the first call (from any thread); a failure is kept and thrown again
// on every call.
template <class Tablo>
const Tablo& yuklu_modul(const ModulYeri& yer, const char* giris, std::uint32_t surum, const char* destek)
{
    static const YukluModul<Tablo> y = modul_tablosu<Tablo>(yer, giris, surum);
    if (!y.tablo)
        throw DonusumHatasi(std::string(destek) + " desteği yüklenemedi: " + y.hata);
    return *y.tablo;
}

// Throws the same DonusumHatasi when there is no copy of the module to load.
inline void modul_var_mi(const ModulYeri& yer, const char* destek)
{
    if (!modul_dosyasi(yer))
        throw DonusumHatasi(std::string(destek) + " desteği yüklenemedi: " + modul_bulunamadi(yer));
}

} // namespace nurvela
