#include "ortak/ad_anahtari.hpp"

#include "ortak/dosya.hpp"
#include "ortak/harf_kosusu.hpp"
#include "ortak/utf8.hpp"

namespace nurvela {
namespace {

using Kosu = HarfKosusu<char16_t>;

// A committed table, not ICU or the system's: the mapping is fixed data, the same
// on every platform and at every run, like the table NTFS writes when it formats.
constexpr Kosu KOSULAR[] = {
#include "ortak/buyuk_harf_tablosu.inc"
};

std::u16string utf16(const std::filesystem::path& yol)
{
#ifdef _WIN32
    const std::wstring& yerel = yol.native();
    return std::u16string(yerel.begin(), yerel.end());
#else
    std::u16string birimler;
    for (const char32_t c : utf8_coz(utf8(yol))) {
        if (c < 0x10000) {
            birimler.push_back(static_cast<char16_t>(c));
        } else {
            birimler.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            birimler.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return birimler;
#endif
}

} // namespace

char16_t buyuk_harf_birimi(char16_t birim)
{
    return kosuyla_esle(KOSULAR, birim);
}

std::u16string ad_anahtari(const std::filesystem::path& yol)
{
    std::u16string anahtar = utf16(yol.lexically_normal());
    for (char16_t& birim : anahtar)
        birim = buyuk_harf_birimi(birim);
    return anahtar;
}

} // namespace nurvela
