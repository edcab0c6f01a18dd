#pragma once
// Unicode's default lower-casing, for keys a person's text is grouped by (the
// payroll mode's document types and output names). Not the Turkish mapping: "I"
// becomes "i" and "İ" becomes "i" with a combining dot above, whatever the
// process's locale; a final capital sigma becomes "ς". Not the file name key
// either (ortak/ad_anahtari.hpp): that one compares names as Windows does.

#include <string>
#include <string_view>

namespace nurvela {

// `metin` (UTF-8) lower-cased by the full default mapping; an ill-formed part
// becomes U+FFFD first, as utf8_coz reads it.
std::string unicode_kucuk_harf(std::string_view metin);

} // namespace nurvela
