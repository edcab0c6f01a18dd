#pragma once
// The few operating-system services the shell needs. Windows has its own
// implementation (platform_windows.cpp, which may include only the Windows SDK
// and the standard library); every other system uses platform_diger.cpp.

#include <cstdint>
#include <filesystem>

namespace nurvela {

// Hides the process's console window, if it has one. Failures are ignored.
void konsolu_gizle() noexcept;

// Starts the system's "open" action on a file or folder and returns at once,
// without waiting for the program it starts. False when it could not be started.
// The path goes to the system as one argument, never through a shell.
bool sistemde_ac(const std::filesystem::path& yol) noexcept;

// Maximizes the native window `pencere` (a window handle). False when this
// system has no native way, or it failed; the caller then uses the toolkit's.
bool pencereyi_buyut(std::uintptr_t pencere) noexcept;

// klasoru_ac of the shell: opens a folder (or file) for the user from any
// thread; every failure is ignored.
inline void klasoru_ac(const std::filesystem::path& yol) noexcept
{
    sistemde_ac(yol);
}

} // namespace nurvela
