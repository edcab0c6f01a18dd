/*
 * Has a child process write a compact copy of the PDF, and swaps it in only once it is smaller and
 * its page count matches.
 */
#include "pdf/sikilastir.hpp"

#include "ortak/dosya.hpp"
#include "pdf/hata.hpp"
#include "pdf/kayit.hpp"
#include "pdf/qpdf_cocugu.hpp"

#include <system_error>

namespace fs = std::filesystem;

namespace nurvela::pdf {

bool sikilastir(const fs::path& dosya)
{
    GeciciDosya yeni = GeciciDosya::yanina(dosya);
    try {
        qpdf_cocugunu_calistir("--sikilastir", dosya, yeni.yol());
    } catch (const PdfHatasi&) {
        return false;
    }
    std::error_code ec1, ec2;
    const auto once = fs::file_size(dosya, ec1), sonra = fs::file_size(yeni.yol(), ec2);
    if (ec1 || ec2 || sonra >= once)
        return false;
    const int sayfa = geri_okunan_sayfa_sayisi(dosya);
    // Without the sign test, two equal negative counts would pass as a match.
    if (sayfa < 0 || geri_okunan_sayfa_sayisi(yeni.yol()) != sayfa)
        return false;
    yeni.yerine_tasi(dosya);
    return true;
}

} // namespace nurvela::pdf
