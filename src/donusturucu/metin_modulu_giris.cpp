// The text module's entry point: its table of functions.

#include "donusturucu/alt_kume.hpp"
#include "donusturucu/metin_modulu.hpp"
#include "donusturucu/yazi_tipi.hpp"

extern "C" const nurvela::ModulBasligi* nurvela_metin_modulu()
{
    using namespace nurvela;
    // Static, so the returned pointer outlives the call. The header gives the version and size of
    // the whole table, although only the header's address is returned.
    static const MetinModulu modul{
        .baslik = {METIN_MODULU_SURUMU, sizeof(MetinModulu)},
        .yazi_tipi = yazi_tipi_bul,
        .alt_kume = yazi_tipi_alt_kumesi,
        .glif_alt_kume = glif_alt_kumesi,
    };
    return &modul.baslik;
}
