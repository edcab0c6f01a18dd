// The lock of a temporary folder on Windows: the folder is held open without
// FILE_SHARE_DELETE, so nobody can delete or rename it while its owner lives;
// Windows closes the handle when the process ends, however it ends.

#include "ortak/klasor_kilidi.hpp"

#include <windows.h>

#include <chrono>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

HANDLE klasoru_ac(const fs::path& yol, DWORD erisim, DWORD paylasim)
{
    return CreateFileW(yol.c_str(), erisim, paylasim, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

std::unique_ptr<KlasorKilidi> KlasorKilidi::olustur(const fs::path& yol)
{
    if (!CreateDirectoryW(yol.c_str(), nullptr)) {
        const DWORD hata = GetLastError();
        if (hata == ERROR_ALREADY_EXISTS)
            return nullptr;
        throw fs::filesystem_error("cannot create directory", yol,
                                   std::error_code(static_cast<int>(hata), std::system_category()));
    }
    const HANDLE h = klasoru_ac(yol, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    // Unheld, the folder is still the caller's: a sweep leaves new folders alone.
    return std::unique_ptr<KlasorKilidi>(
        new KlasorKilidi(h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<long long>(h)));
}

KlasorKilidi::~KlasorKilidi()
{
    if (tutamak_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(tutamak_));
}

bool KlasorKilidi::sahipsizse_sil(const fs::path& klasor)
{
    std::error_code ec;
    const auto degisti = fs::last_write_time(klasor, ec);
    if (ec || fs::file_time_type::clock::now() - degisti < std::chrono::minutes(1))
        return false;
    // Asking to delete it fails while its owner holds it without sharing that.
    const HANDLE h = klasoru_ac(klasor, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    fs::remove_all(klasor, ec);
    return !ec;
}

} // namespace nurvela
