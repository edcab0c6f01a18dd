/*
 * Converts UTF-8 to UTF-16 in two calls of the Windows API, the first for the length and the
 * second for the text.
 */
#include "donusturucu/ofis/genis_metin.hpp"

#include <windows.h>

namespace nurvela {

std::wstring genis(const std::string& s)
{
    // The API reports an error for a length of 0.
    if (s.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring cikti(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), cikti.data(), n);
    return cikti;
}

} // namespace nurvela
