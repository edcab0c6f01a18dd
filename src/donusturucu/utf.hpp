#pragma once
// UTF-8 and code points. Counting and cutting texts by characters (never in the
// middle of one) needs code points; everything else in the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace nurvela {

// Strict decoding: nothing for bytes that are not well-formed UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included).
std::optional<std::u32string> utf8_coz_kati(std::string_view metin);

// Lenient decoding: every ill-formed byte becomes U+FFFD.
std::u32string utf8_coz(std::string_view metin);

std::string utf8_yaz(std::u32string_view metin);

} // namespace nurvela
