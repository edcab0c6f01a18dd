// Where nurvela-onar.exe is on Windows: beside the running program.

#include "pdf/onarim.hpp"

#include <windows.h>

#include <string>
#include <system_error>

namespace nurvela::pdf {

std::filesystem::path onarici_yolu()
{
    std::wstring ad(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the buffer's size when the path is cut off, so only n below
    // ad.size() proves a whole path. Otherwise the buffer doubles, from 260 to 520 characters and
    // so on, and the call is repeated.
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, ad.data(), static_cast<DWORD>(ad.size()));
        if (n == 0)
            return {};
        if (n < ad.size()) {
            ad.resize(n);
            break;
        }
        ad.resize(ad.size() * 2);
    }
    const std::filesystem::path yol = std::filesystem::path(ad).parent_path() / L"nurvela-onar.exe";
    std::error_code ec;
    return std::filesystem::is_regular_file(yol, ec) ? yol : std::filesystem::path();
}

} // namespace nurvela::pdf
