#include "donusturucu/vips_moduller.hpp"

#include <gmodule.h>
#include <vips/version.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace nurvela {

void vips_modullerini_ertele()
{
    // libvips loads every module in $VIPSHOME/lib/vips-modules-X.Y when it starts.
    // /nonexistent never exists on Debian: it starts with none of them. The
    // variable stays set for the process (and its children, which start libvips
    // the same way).
    setenv("VIPSHOME", "/nonexistent", 1);
}

void vips_modullerini_yukle()
{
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
}

} // namespace nurvela
