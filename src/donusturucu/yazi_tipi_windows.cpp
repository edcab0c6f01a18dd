// The text font on Windows: Arial from the system's fonts folder.

#include "donusturucu/yazi_tipi.hpp"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

std::optional<fs::path> yazi_tipi_bul()
{
    const char* windir = std::getenv("WINDIR");
    const fs::path arial = fs::path(windir && *windir ? windir : "C:\\Windows") / "Fonts" / "arial.ttf";
    std::error_code ec;
    if (fs::exists(arial, ec))
        return arial;
    return std::nullopt;
}

} // namespace nurvela
