/*
 * Gives a file's size in units of 1048576 bytes (1572864 bytes give 1.5), or throws with the
 * file's name.
 */
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

#include <system_error>

namespace nurvela {

double _mb(const std::filesystem::path& yol)
{
    std::error_code ec;
    const auto bayt = std::filesystem::file_size(yol, ec);
    if (ec)
        throw SikistirmaHatasi("Dosya okunamadı: " + utf8(yol.filename()));
    return static_cast<double>(bayt) / 1048576.0;
}

} // namespace nurvela
