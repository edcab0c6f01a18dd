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
        // Its warnings (a damaged tile, data past the end) would go to standard
        // error; what matters reaches the caller as a failure.
        g_log_set_handler("VIPS", G_LOG_LEVEL_WARNING, [](const char*, GLogLevelFlags, const char*, void*) {}, nullptr);
        HEIC_AKTIF = heic_kur();
    });
}

} // namespace nurvela
