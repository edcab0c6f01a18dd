/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text through one strict
 * sequence reader and differ only in what they do when it returns 0: the strict one gives up on
 * the whole text, the lenient one puts in a replacement character and moves on a single byte. The
 * writer goes the other way, picking the sequence length from the size of the code point.
 */
#include "donusturucu/utf.hpp"

namespace nurvela {
namespace {

// Reads one well-formed sequence at `i`; returns its length, or 0 when ill-formed.
std::size_t oku(std::string_view s, std::size_t i, char32_t& cp)
{
    // Through unsigned char, because a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n;
    char32_t alt;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
        alt = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        alt = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        alt = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The bit patterns alone let some bad values through: E0 9F BF decodes to 0x7FF, below the
    // three-byte minimum 0x800, and ED A0 80 gives the surrogate D800.
    if (cp < alt || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::optional<std::u32string> utf8_coz_kati(std::string_view metin)
{
    std::u32string sonuc;
    sonuc.reserve(metin.size());
    for (std::size_t i = 0; i < metin.size();) {
        char32_t cp;
        const std::size_t n = oku(metin, i, cp);
        if (n == 0)
            return std::nullopt;
        sonuc.push_back(cp);
        i += n;
    }
    return sonuc;
}

std::u32string utf8_coz(std::string_view metin)
{
    std::u32string sonuc;
    sonuc.reserve(metin.size());
    for (std::size_t i = 0; i < metin.size();) {
        char32_t cp;
        const std::size_t n = oku(metin, i, cp);
        sonuc.push_back(n ? cp : U'\uFFFD');
        // One byte at a time, so a valid character after a broken sequence survives: E2 82 41
        // becomes U+FFFD, U+FFFD, 'A'.
        i += n ? n : 1;
    }
    return sonuc;
}

std::string utf8_yaz(std::u32string_view metin)
{
    std::string s;
    s.reserve(metin.size());
    for (char32_t cp : metin) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // For example U+015F: 0x15F >> 6 is 5, giving C5, and the low six bits 1F give 9F.
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return s;
}

} // namespace nurvela
