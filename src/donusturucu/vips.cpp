#include "donusturucu/vips.hpp"

#include <gmodule.h>
#include <vips/vips.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace nurvela {

void vips_hazirla()
{
    static std::once_flag bir_kez;
    std::call_once(bir_kez, [] {
        // libvips loads every module in $VIPSHOME/lib/vips-modules-X.Y when it
        // starts (poppler, ImageMagick, libheif, libjxl, openslide and what they
        // pull in). /nonexistent never exists on Debian: it starts with none of
        // them, and vips_bicim_modullerini_yukle brings them in where a file's
        // format is to be recognised. The variable stays set for the process (and
        // its children, which start libvips the same way).
        setenv("VIPSHOME", "/nonexistent", 1);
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
    std::call_once(bir_kez, [] {
        namespace fs = std::filesystem;
        const fs::path klasor = fs::path(NURVELA_VIPS_KUTUPHANE_KLASORU) /
                                ("vips-modules-" + std::to_string(VIPS_MAJOR_VERSION) + "." +
                                 std::to_string(VIPS_MINOR_VERSION));
        std::error_code ec;
        for (const fs::directory_entry& g : fs::directory_iterator(klasor, ec)) {
            if (g.path().extension() != "." G_MODULE_SUFFIX)
                continue;
            // Opening the module registers its formats; their types cannot be
            // removed again, so the module stays for the process.
            if (GModule* m = g_module_open(g.path().c_str(), G_MODULE_BIND_LAZY))
                g_module_make_resident(m);
        }
    });
}

} // namespace nurvela
