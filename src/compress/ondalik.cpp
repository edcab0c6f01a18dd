/*
 * Turns typed text into a finite number: commas become points, outer spaces and tabs go, and
 * strtod must consume all that is left.
 */
#include "compress/ondalik.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace nurvela {

std::optional<double> ondalik_oku(std::string metin)
{
    for (char& ch : metin)
        if (ch == ',')
            ch = '.';
    // Surrounding blanks are forgiven, anything else after the number is not.
    const auto bas = metin.find_first_not_of(" \t");
    const auto son = metin.find_last_not_of(" \t");
    if (bas == std::string::npos)
        return std::nullopt;
    metin = metin.substr(bas, son - bas + 1);
    char* kalan = nullptr;
    errno = 0;
    const double deger = std::strtod(metin.c_str(), &kalan);
    // "1.234,5" has become "1.234.5": strtod stops at the second point, so it is refused.
    if (*kalan != '\0' || errno == ERANGE || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

} // namespace nurvela
