// The image module's entry point: its table of functions.

#include "donusturucu/resim_kareleri.hpp"
#include "donusturucu/resim_modulu.hpp"
#include "donusturucu/vips.hpp"
#include "donusturucu/vips_jpeg.hpp"

#include <libheif/heif.h>
#include <vips/vips.h>

namespace nurvela {
namespace {

bool heic_hazirla()
{
    // The lambda runs once, on the first call, and its answer is kept, a failure included: later
    // calls neither start libheif again nor see a decoder that turns up afterwards.
    static const bool var = [] {
        const heif_error hata = heif_init(nullptr);
        return hata.code == heif_error_Ok && heif_have_decoder_for_format(heif_compression_HEVC);
    }();
    return var;
}

} // namespace
} // namespace nurvela

extern "C" const nurvela::ModulBasligi* nurvela_resim_modulu()
{
    using namespace nurvela;
    // Static, so the address handed out stays valid after the return. The version and size in the
    // header come from the same struct definition the table is built with.
    static const ResimModulu modul{
        .baslik = {RESIM_MODULU_SURUMU, sizeof(ResimModulu)},
        .vips_hazirla = vips_hazirla,
        .heic_hazirla = heic_hazirla,
        .kareler = resim_kareleri,
        .gri_kareler = gri_resim_kareleri,
        .jpeg_kodla = pikselleri_kodla,
        .jpeg_yeniden_kodla = jpegi_yeniden_kodla,
        .es_zamanlilik = vips_concurrency_get,
        .es_zamanlilik_ayarla = vips_concurrency_set,
        .is_parcacigi_bitti = vips_thread_shutdown,
    };
    return &modul.baslik;
}
