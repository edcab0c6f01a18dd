#include "donusturucu/kurulum.hpp"

#include "donusturucu/vips.hpp"

#include <libheif/heif.h>

#include <mutex>

namespace nurvela {
namespace {

bool heic_kur()
{
    const heif_error hata = heif_init(nullptr);
    return hata.code == heif_error_Ok && heif_have_decoder_for_format(heif_compression_HEVC);
}

} // namespace

void donusturucu_hazirla()
{
    vips_hazirla();
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] { HEIC_AKTIF = heic_kur(); });
}

} // namespace nurvela
