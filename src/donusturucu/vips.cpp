#include "donusturucu/vips.hpp"

#include "donusturucu/vips_moduller.hpp"

#include <vips/vips.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace nurvela {

void vips_hazirla()
{
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] {
        vips_modullerini_ertele();
        if (VIPS_INIT("nurvela") != 0) {
            const std::string neden = vips_error_buffer();
            vips_error_clear();
            throw std::runtime_error("libvips başlatılamadı: " + neden);
        }
        // Every image comes from a file that may have changed since, or from memory
        // freed after the call: a cached operation would hand back stale pixels or
        // only hold on to the memory.
        vips_cache_set_max(0);
        // Its warnings (a damaged tile, data past the end) would go to standard
        // error; what matters reaches the caller as a failure.
        g_log_set_handler("VIPS", G_LOG_LEVEL_WARNING, [](const char*, GLogLevelFlags, const char*, void*) {}, nullptr);
    });
}

void vips_bicim_modullerini_yukle()
{
    vips_hazirla();
    static std::once_flag bir_kez;
    std::call_once(bir_kez, vips_modullerini_yukle);
}

} // namespace nurvela
