#pragma once
// UTF-8 text to the UTF-16 the Windows API takes, for the Windows-only sources.

#include <string>

namespace nurvela {

std::wstring genis(const std::string& utf8);

} // namespace nurvela
