/*
 * Reads a written result back and deletes it when its page count is not the expected one.
 */
#include "compress/sonuc_denetimi.hpp"

#include "ortak/dosya.hpp"
#include "pdf/kayit.hpp"

#include <system_error>

namespace nurvela {

void sonucu_denetle(const std::filesystem::path& hedef, int sayfa)
{
    if (pdf::geri_okunan_sayfa_sayisi(hedef) == sayfa)
        return;
    // With an error code, a failed removal cannot throw in place of BozukSonucHatasi.
    std::error_code ec;
    std::filesystem::remove(hedef, ec);
    throw BozukSonucHatasi("Sonuç dosyası bozuk çıktı: " + utf8(hedef.filename()));
}

} // namespace nurvela
