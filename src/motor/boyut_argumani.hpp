#pragma once
// The size argument of `sigdir` and `parcala`, in MB. A size below 0.01 MB asks
// for parts of a few kB or for a target no PDF reaches: a typing slip, never a
// wish, and "1e-300" once made the splitter write one file per page.

#include "motor/komutlar.hpp"
#include "ortak/sayi.hpp"

#include <string>

namespace nurvela::motor {

inline constexpr double ASGARI_BOYUT_MB = 0.01;

// Digits with at most one decimal mark, a dot or a comma ("14", "0,5"), of at
// least 0.01; anything else (exponents, hex, inf, nan, a sign) is a usage error.
inline double boyut_argumani(const std::string& metin)
{
    const auto mb = metin.find_first_not_of("0123456789., \t") == std::string::npos ? ondalik_oku(metin) : std::nullopt;
    if (!mb || !(*mb >= ASGARI_BOYUT_MB))
        throw KullanimHatasi{"Geçersiz boyut: " + metin + " (en az 0.01 MB; ondalık için nokta ya da virgül)"};
    return *mb;
}

} // namespace nurvela::motor
