// Windows: the console, the shell's "open" action and maximizing by handle.

#include "app/platform.hpp"

#include <windows.h>
#include <shellapi.h>

namespace nurvela {

void konsolu_gizle() noexcept
{
    if (HWND konsol = GetConsoleWindow())
        ShowWindow(konsol, SW_HIDE);
}

bool sistemde_ac(const std::filesystem::path& yol) noexcept
{
    try {
        const std::wstring genis = yol.wstring();
        const HINSTANCE sonuc = ShellExecuteW(nullptr, L"open", genis.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        // Values above 32 mean success.
        return reinterpret_cast<INT_PTR>(sonuc) > 32;
    } catch (...) {
        return false;
    }
}

bool pencereyi_buyut(std::uintptr_t pencere) noexcept
{
    HWND hwnd = reinterpret_cast<HWND>(pencere);
    if (!hwnd || !IsWindow(hwnd))
        return false;
    ShowWindow(hwnd, SW_MAXIMIZE);
    return IsZoomed(hwnd) != FALSE;
}

} // namespace nurvela
