#pragma once
// Reading a size typed by a person: a comma works as the decimal mark ("70,5" is 70.5).

#include <optional>
#include <string>

namespace nurvela {

// The number, or nothing when the text is not a whole decimal number.
std::optional<double> ondalik_oku(std::string metin);

} // namespace nurvela
