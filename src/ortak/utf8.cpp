#include "ortak/utf8.hpp"

namespace nurvela {
namespace {

constexpr char32_t YEDEK = 0xFFFD;

struct Adim {
    std::size_t uzunluk; // bytes taken, at least 1
    char32_t kod;        // YEDEK when not well-formed
    bool gecerli;
};

// One character at `i`: a well-formed sequence, or the ill-formed part that one
// U+FFFD stands for. The second byte's range is narrowed after E0, ED, F0 and F4,
// which keeps out overlong forms, surrogates and values past U+10FFFF.
Adim oku(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char ilk = b(i);
    if (ilk < 0x80)
        return {1, ilk, true};
    std::size_t n;
    char32_t kod;
    unsigned char alt = 0x80, ust = 0xBF;
    if (ilk >= 0xC2 && ilk <= 0xDF) {
        n = 2;
        kod = ilk & 0x1F;
    } else if (ilk >= 0xE0 && ilk <= 0xEF) {
        n = 3;
        kod = ilk & 0x0F;
        if (ilk == 0xE0)
            alt = 0xA0;
        if (ilk == 0xED)
            ust = 0x9F;
    } else if (ilk >= 0xF0 && ilk <= 0xF4) {
        n = 4;
        kod = ilk & 0x07;
        if (ilk == 0xF0)
            alt = 0x90;
        if (ilk == 0xF4)
            ust = 0x8F;
    } else {
        return {1, YEDEK, false};
    }
    std::size_t j = i + 1;
    for (std::size_t k = 1; k < n; ++k, ++j) {
        const unsigned char lo = k == 1 ? alt : 0x80, hi = k == 1 ? ust : 0xBF;
        if (j >= s.size() || b(j) < lo || b(j) > hi)
            return {j - i, YEDEK, false};
        kod = (kod << 6) | (b(j) & 0x3F);
    }
    return {n, kod, true};
}

// The two modes differ only in what an ill-formed part does: end the decoding or
// stand as U+FFFD.
std::optional<std::u32string> coz(std::string_view metin, bool kati)
{
    std::u32string sonuc;
    sonuc.reserve(metin.size());
    for (std::size_t i = 0; i < metin.size();) {
        const Adim a = oku(metin, i);
        if (kati && !a.gecerli)
            return std::nullopt;
        sonuc.push_back(a.kod);
        i += a.uzunluk;
    }
    return sonuc;
}

} // namespace

std::optional<std::u32string> utf8_coz_kati(std::string_view metin)
{
    return coz(metin, true);
}

std::u32string utf8_coz(std::string_view metin)
{
    return *coz(metin, false);
}

std::string utf8_yaz(std::u32string_view metin)
{
    std::string s;
    s.reserve(metin.size());
    for (const char32_t c : metin) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

std::string utf8_onar(std::string_view metin)
{
    return utf8_yaz(utf8_coz(metin));
}

std::string kes(std::string_view metin, std::size_t sinir)
{
    std::size_t i = 0;
    for (std::size_t sayac = 0; sayac < sinir && i < metin.size(); ++sayac)
        i += oku(metin, i).uzunluk;
    return std::string(metin.substr(0, i));
}

} // namespace nurvela
