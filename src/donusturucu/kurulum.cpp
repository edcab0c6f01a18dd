/*
 * Starts the image libraries on demand and, separately, checks that the modules are present,
 * turning an exception into text.
 */
#include "donusturucu/kurulum.hpp"

#include "donusturucu/metin_modulu.hpp"
#include "donusturucu/resim_modulu.hpp"
#include "ortak/hata_aciklama.hpp"

#include <mutex>

namespace nurvela {

void donusturucu_hazirla()
{
    const ResimModulu& modul = resim_modulu();
    modul.vips_hazirla();
    static std::once_flag bir_kez;
    // If heic_hazirla throws, the flag stays unset and the next call tries again.
    std::call_once(bir_kez, [&] { HEIC_AKTIF = modul.heic_hazirla(); });
}

std::string donusturucu_denetle()
{
    try {
        resim_modulu_var_mi();
        metin_modulu_var_mi();
        return {};
    } catch (...) {
        return hata_ozeti(std::current_exception());
    }
}

} // namespace nurvela
