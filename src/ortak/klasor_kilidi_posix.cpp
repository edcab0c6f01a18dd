// The lock of a temporary folder on POSIX: flock on the folder itself. The lock
// belongs to the open folder, which the kernel closes when the process ends; the
// descriptor is not inherited by the programs the process starts.

#include "ortak/klasor_kilidi.hpp"

#include "ortak/dosya.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

int klasoru_ac(const fs::path& yol)
{
    return ::open(yol.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::unique_ptr<KlasorKilidi> KlasorKilidi::olustur(const fs::path& yol)
{
    // The sweep only looks at the program's prefix: the name made first is not one.
    const fs::path ara = yol.parent_path() / (".olusuyor_" + utf8(yol.filename()));
    if (::mkdir(ara.c_str(), 0700) != 0) {
        if (errno == EEXIST)
            return nullptr;
        throw fs::filesystem_error("cannot create directory", yol, std::error_code(errno, std::generic_category()));
    }
    const int fd = klasoru_ac(ara);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::renameat2(AT_FDCWD, ara.c_str(), AT_FDCWD, yol.c_str(), RENAME_NOREPLACE) != 0) {
        const int hata = errno;
        if (fd >= 0)
            ::close(fd);
        ::rmdir(ara.c_str());
        if (hata == EEXIST)
            return nullptr;
        throw fs::filesystem_error("cannot create directory", yol, std::error_code(hata, std::generic_category()));
    }
    return std::unique_ptr<KlasorKilidi>(new KlasorKilidi(fd));
}

KlasorKilidi::~KlasorKilidi()
{
    ::close(static_cast<int>(tutamak_));
}

bool KlasorKilidi::sahipsizse_sil(const fs::path& klasor)
{
    const int fd = klasoru_ac(klasor);
    if (fd < 0)
        return false;
    bool silindi = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        std::error_code ec;
        fs::remove_all(klasor, ec);
        silindi = !ec;
    }
    ::close(fd);
    return silindi;
}

} // namespace nurvela
