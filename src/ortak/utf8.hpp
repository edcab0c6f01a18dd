#pragma once
// UTF-8 decoding in two modes, and shortening a text by characters. Everything in
// the program is UTF-8; code points are needed to count and cut texts by
// characters (never in the middle of one) and to tell a UTF-8 file from others.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nurvela {

// Strict decoding, for deciding whether bytes are UTF-8 at all: nothing unless
// every byte is part of a well-formed sequence (overlong forms, surrogates and
// values past U+10FFFF are not).
std::optional<std::u32string> utf8_coz_kati(std::string_view metin);

// Lenient decoding, for logs and the output of other programs: each ill-formed
// part becomes one U+FFFD, a part being the longest start of a sequence that
// breaks off, or one byte that can begin none (Unicode's recommended practice),
// so a character cut at the end of a buffer costs one U+FFFD.
std::u32string utf8_coz(std::string_view metin);

std::string utf8_yaz(std::u32string_view metin);

// `metin` as well-formed UTF-8: utf8_coz's replacements, written back.
std::string utf8_onar(std::string_view metin);

// The first `sinir` characters of `metin` (as utf8_coz counts them), as the
// bytes they were: a well-formed character is never cut, nothing is replaced.
std::string kes(std::string_view metin, std::size_t sinir);

} // namespace nurvela
