#include "donusturucu/metin.hpp"
#include "ortak/utf8.hpp"

namespace nurvela {
namespace {

// Windows-1254 from 0x80 to 0x9F (0 where the code page defines nothing), and
// its six Turkish letters above; every other byte is the Latin-1 character.
constexpr char32_t CP1254_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

std::optional<std::u32string> cp1254_coz(std::string_view bayt)
{
    std::u32string s;
    s.reserve(bayt.size());
    for (const char c : bayt) {
        const auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F) {
            cp = CP1254_80[b - 0x80];
            if (cp == 0)
                return std::nullopt;
        } else if (b == 0xD0) {
            cp = U'Ğ';
        } else if (b == 0xDD) {
            cp = U'İ';
        } else if (b == 0xDE) {
            cp = U'Ş';
        } else if (b == 0xF0) {
            cp = U'ğ';
        } else if (b == 0xFD) {
            cp = U'ı';
        } else if (b == 0xFE) {
            cp = U'ş';
        }
        s.push_back(cp);
    }
    return s;
}

// UTF-16 after its byte-order mark, strictly: an odd byte or a surrogate
// without its partner means the mark was a coincidence.
std::optional<std::u32string> utf16_coz_kati(std::string_view bayt, bool buyuk_sonlu)
{
    if (bayt.size() % 2 != 0)
        return std::nullopt;
    const auto birim = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bayt[i]), b = static_cast<unsigned char>(bayt[i + 1]);
        return buyuk_sonlu ? (a << 8 | b) : (b << 8 | a);
    };
    std::u32string s;
    s.reserve(bayt.size() / 2);
    for (std::size_t i = 0; i < bayt.size(); i += 2) {
        const char32_t u = birim(i);
        if (u >= 0xDC00 && u <= 0xDFFF)
            return std::nullopt;
        if (u < 0xD800 || u > 0xDBFF) {
            s.push_back(u);
            continue;
        }
        if (i + 3 >= bayt.size())
            return std::nullopt;
        const char32_t alt = birim(i + 2);
        if (alt < 0xDC00 || alt > 0xDFFF)
            return std::nullopt;
        s.push_back(0x10000 + ((u - 0xD800) << 10) + (alt - 0xDC00));
        i += 2;
    }
    return s;
}

std::u32string latin1_coz(std::string_view bayt)
{
    std::u32string s;
    s.reserve(bayt.size());
    for (const char c : bayt)
        s.push_back(static_cast<unsigned char>(c));
    return s;
}

std::u32string satir_sonlarini_duzelt(const std::u32string& s)
{
    std::u32string d;
    d.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'\r') {
            d.push_back(U'\n');
            if (i + 1 < s.size() && s[i + 1] == U'\n')
                ++i;
        } else {
            d.push_back(s[i]);
        }
    }
    return d;
}

bool satir_sonu(char32_t c)
{
    switch (c) {
    case U'\n': case U'\r': case 0x0B: case 0x0C: case 0x1C: case 0x1D: case 0x1E:
    case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

int utf16_sirasi(std::string_view bayt)
{
    if (bayt.size() < 2 || bayt.size() % 2 != 0)
        return 0;
    std::size_t tek = 0, cift = 0;
    for (std::size_t i = 0; i < bayt.size(); ++i)
        if (bayt[i] == '\0')
            ++(i % 2 ? tek : cift);
    // A quarter of the characters at least with a zero high byte, and hardly any
    // zero low byte: CJK text has few zeros, and it is not what this program
    // meets; a binary file has zeros on both sides.
    const std::size_t birim = bayt.size() / 2;
    if (tek * 4 >= birim && cift * 16 <= tek)
        return 1;
    if (cift * 4 >= birim && tek * 16 <= cift)
        return 2;
    return 0;
}

std::u32string metin_coz(std::string_view bayt)
{
    // Notepad's "Unicode" starts with FF FE, its big-endian sibling with FE FF.
    if (bayt.starts_with("\xFF\xFE") || bayt.starts_with("\xFE\xFF"))
        if (auto metin = utf16_coz_kati(bayt.substr(2), bayt[0] == '\xFE'))
            return satir_sonlarini_duzelt(*metin);
    if (const int sira = utf16_sirasi(bayt))
        if (auto metin = utf16_coz_kati(bayt, sira == 2))
            return satir_sonlarini_duzelt(*metin);
    std::string_view utf8_govde = bayt;
    if (utf8_govde.starts_with("\xEF\xBB\xBF"))
        utf8_govde.remove_prefix(3);
    std::optional<std::u32string> metin = utf8_coz_kati(utf8_govde);
    if (!metin)
        metin = cp1254_coz(bayt);
    // Latin-1 gives every byte a character, so the last try always reads.
    return satir_sonlarini_duzelt(metin ? *metin : latin1_coz(bayt));
}

std::vector<std::u32string> satirlara_bol(const std::u32string& metin)
{
    if (metin.empty())
        return {U"(boş dosya)"};
    std::vector<std::u32string> satirlar;
    std::size_t bas = 0;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        if (!satir_sonu(metin[i]))
            continue;
        satirlar.push_back(metin.substr(bas, i - bas));
        if (metin[i] == U'\r' && i + 1 < metin.size() && metin[i + 1] == U'\n')
            ++i;
        bas = i + 1;
    }
    if (bas < metin.size())
        satirlar.push_back(metin.substr(bas));
    return satirlar;
}

} // namespace nurvela
