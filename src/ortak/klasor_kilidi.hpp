#pragma once
// Whether a temporary folder of the program is in use. Its owner holds the
// folder itself for as long as it lives: an advisory lock on POSIX, a handle
// that refuses deletion on Windows. Both go with the process however it ends,
// so a folder nobody holds belongs to nobody, and the next start removes it.

#include <filesystem>
#include <memory>

namespace nurvela {

class KlasorKilidi {
public:
    // Makes the folder `yol` and holds it. On POSIX the folder is made under a
    // name of its own beside it, held, and only then given its name, so no other
    // copy ever sees it unheld. Nothing when the name is taken; throws
    // std::filesystem::filesystem_error when the folder cannot be made.
    static std::unique_ptr<KlasorKilidi> olustur(const std::filesystem::path& yol);
    ~KlasorKilidi();
    KlasorKilidi(const KlasorKilidi&) = delete;
    KlasorKilidi& operator=(const KlasorKilidi&) = delete;

    // Removes `klasor` with everything in it when no running process holds it,
    // holding it meanwhile so that no other sweep works on it at once. On
    // Windows, where a folder is made before it can be held, one changed in the
    // last minute is left alone. True when it went.
    static bool sahipsizse_sil(const std::filesystem::path& klasor);

private:
    explicit KlasorKilidi(long long tutamak) : tutamak_(tutamak) {}
    long long tutamak_;   // a file descriptor, or a HANDLE on Windows
};

} // namespace nurvela
