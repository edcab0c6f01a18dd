#include "donusturucu/kurulum.hpp"

#include <libheif/heif.h>
#include <vips/vips8>

#include <mutex>
#include <stdexcept>
#include <string>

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
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] {
        if (VIPS_INIT("nurvela") != 0) {
            const std::string neden = vips_error_buffer();
            vips_error_clear();
            throw std::runtime_error("libvips başlatılamadı: " + neden);
        }
        // libvips would otherwise hand back a cached decode of a path whose file
        // has changed since; every conversion must read the file as it is now.
        vips_cache_set_max(0);
        HEIC_AKTIF = heic_kur();
    });
}

} // namespace nurvela
