// Program search on POSIX systems: PATH split at ':', an empty entry meaning the
// current folder; a hit is a regular file this process may execute. No registry.

#include "donusturucu/ofis/sistem_arama.hpp"

#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace nurvela {

std::optional<fs::path> program_ara(const std::string& ad)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    const std::string yollar = path;
    std::size_t bas = 0;
    for (;;) {
        const std::size_t son = yollar.find(':', bas);
        const std::string klasor = yollar.substr(bas, son == std::string::npos ? std::string::npos : son - bas);
        const fs::path aday = (klasor.empty() ? fs::path(".") : fs::path(klasor)) / ad;
        std::error_code ec;
        if (fs::is_regular_file(aday, ec) && ::access(aday.c_str(), X_OK) == 0)
            return aday;
        if (son == std::string::npos)
            return std::nullopt;
        bas = son + 1;
    }
}

std::optional<fs::path> ortam_klasoru(const char* ad)
{
    const char* deger = std::getenv(ad);
    if (!deger || !*deger)
        return std::nullopt;
    return fs::path(deger);
}

std::optional<fs::path> libreoffice_kayit_klasoru()
{
    return std::nullopt;
}

} // namespace nurvela
