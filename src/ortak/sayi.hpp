#pragma once
// Numbers written and read the same way under every locale. The window takes its
// locale from the environment, and under a Turkish one the C library writes and
// expects a decimal comma; a PDF wants a point, and so does every text this
// program shows. Nothing here goes through printf, strtod or std::stod.

#include <optional>
#include <string>
#include <string_view>

namespace nurvela {

// `deger` with exactly `basamak` digits after a decimal point ("12.80").
std::string sayi_yaz(double deger, int basamak);

// The shortest text that reads back as `deger`, with a decimal point ("0.5",
// "11.172", "612"); for numbers written into PDF content.
std::string sayi_yaz(double deger);

// Reading a size typed by a person: a comma works as the decimal mark ("70,5" is
// 70.5), surrounding blanks are forgiven, anything else after the number is not.
// The number, or nothing when the text is not a whole finite decimal number.
std::optional<double> ondalik_oku(std::string_view metin);

} // namespace nurvela
