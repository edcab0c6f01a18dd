/*
 * Writes doubles in fixed notation, so no exponent appears, and gives "0" when the conversion
 * fails. Reading trims blanks, turns commas into points and accepts the text only if the parse
 * uses all of it.
 */
#include "ortak/sayi.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace nurvela {

std::string sayi_yaz(double deger, int basamak)
{
    // The longest finite value takes 309 digits, a sign and a point, which leaves 89 places for
    // `basamak`; a result that does not fit becomes "0".
    std::array<char, 400> tampon{};
    const auto [son, hata] =
        std::to_chars(tampon.data(), tampon.data() + tampon.size(), deger, std::chars_format::fixed, basamak);
    if (hata != std::errc())
        return "0";
    return std::string(tampon.data(), son);
}

std::string sayi_yaz(double deger)
{
    std::array<char, 400> tampon{};
    const auto [son, hata] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), deger, std::chars_format::fixed);
    if (hata != std::errc())
        return "0";
    return std::string(tampon.data(), son);
}

std::optional<double> ondalik_oku(std::string_view metin)
{
    const auto bas = metin.find_first_not_of(" \t");
    const auto son = metin.find_last_not_of(" \t");
    if (bas == std::string_view::npos)
        return std::nullopt;
    std::string sayi(metin.substr(bas, son - bas + 1));
    for (char& ch : sayi)
        if (ch == ',')
            ch = '.';
    // from_chars takes no sign of '+' and no leading blanks: what remains must be the number.
    double deger = 0;
    const char* ilk = sayi.data();
    const char* sonra = sayi.data() + sayi.size();
    const auto [kalan, hata] = std::from_chars(ilk, sonra, deger, std::chars_format::general);
    // from_chars accepts "inf" and "nan", hence the finite test. "1.234,5" has become "1.234.5":
    // parsing stops at the second point, so it is refused.
    if (hata != std::errc() || kalan != sonra || !std::isfinite(deger))
        return std::nullopt;
    return deger;
}

} // namespace nurvela
