#pragma once
// The base name of the files a save writes one by one ("{taban}_{numara}.pdf"):
// it must make a file name on every system the program runs on, in the folder
// chosen and nowhere else.

#include <optional>
#include <string>

namespace nurvela {

// What is wrong with `taban` (UTF-8) as a Turkish sentence for the user, or
// nothing when it will do: empty, a path separator or another character Windows
// forbids in file names (\ / : * ? " < > | and control characters), or too long.
std::optional<std::string> taban_adi_sorunu(const std::string& taban);

} // namespace nurvela
