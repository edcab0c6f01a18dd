#include "pdf/onarim.hpp"

#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"
#include "pdf/sayfa_agaci.hpp"

#include <exception>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela::pdf {
namespace {

// The repair's bounds. A damaged file of tens of MB takes qpdf a second or two
// and a few times its size in memory; a hostile one is stopped at these (the
// time also under the fuzzer's 10 s for one small input).
constexpr std::uintmax_t EN_BUYUK_DOSYA = 1ull << 30;
constexpr std::uintmax_t BELLEK_TABANI = 512ull << 20; // plus BELLEK_KATI x the file
constexpr std::uintmax_t BELLEK_KATI = 8;
constexpr std::uintmax_t YAZMA_TABANI = 64ull << 20;   // plus 4 x the file
constexpr long long SURE_TABANI_MS = 8'000;            // plus 1 s for each 10 MB
constexpr std::uintmax_t SURE_ADIMI = 10ull << 20;

std::mutex bildirim_kilit;
OnarimBildirimi bildirim_;

void bildir(const fs::path& yol)
{
    OnarimBildirimi b;
    {
        std::lock_guard k(bildirim_kilit);
        b = bildirim_;
    }
    if (b)
        b(yol);
}

} // namespace

void onarim_bildirimini_ayarla(OnarimBildirimi bildirim)
{
    std::lock_guard k(bildirim_kilit);
    bildirim_ = std::move(bildirim);
}

Belge onararak_ac(const fs::path& yol)
{
    const fs::path program = onarici_yolu();
    if (program.empty())
        throw PdfHatasi("repair program nurvela-onar not found");
    std::error_code ec;
    const std::uintmax_t boy = fs::file_size(yol, ec);
    if (ec || boy == 0 || boy > EN_BUYUK_DOSYA)
        throw PdfHatasi("not repaired: " + (ec ? ec.message() : std::to_string(boy) + " bytes"));
    const GeciciKlasor klasor("nurvela_onarim_");
    const fs::path cikti = klasor / "onarilmis.pdf";
    const std::chrono::milliseconds sure(SURE_TABANI_MS + static_cast<long long>(1000 * (boy / SURE_ADIMI)));
    SurecCiktisi s;
    try {
        s = surec_calistir({utf8(program), utf8(yol), utf8(cikti), std::to_string(BELLEK_TABANI + BELLEK_KATI * boy),
                            std::to_string(sure.count() / 1000 + 1), std::to_string(YAZMA_TABANI + 4 * boy)},
                           sure);
    } catch (const std::exception& e) {
        throw PdfHatasi(std::string("repair: ") + e.what());
    }
    if (s.cikis_kodu != 0)
        throw PdfHatasi("qpdf could not repair the file: " +
                        (s.hata_ciktisi.empty() ? "status " + std::to_string(s.cikis_kodu) : s.hata_ciktisi));
    Belge b = Belge::bellekte_ac(cikti);
    b.onarilmis_kaynak(yol);
    return b;
}

Belge dogrulayarak_ac(const fs::path& yol, bool bellekte)
{
    std::exception_ptr ilk;
    try {
        Belge b = bellekte ? Belge::bellekte_ac(yol) : Belge::ac(yol);
        if (!b.kilitli())
            sayfa_agacini_dogrula(b);
        return b;
    } catch (const SistemKaynagiHatasi&) {
        throw;
    } catch (const PdfHatasi&) {
        ilk = std::current_exception();
    }
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec))
        std::rethrow_exception(ilk); // nothing there to repair
    try {
        Belge b = onararak_ac(yol);
        if (!b.kilitli())
            sayfa_agacini_dogrula(b);
        bildir(yol);
        return b;
    } catch (const SistemKaynagiHatasi&) {
        throw;
    } catch (const std::exception&) {
        // What MuPDF or the check said of the file is the account the user needs.
    }
    std::rethrow_exception(ilk);
}

} // namespace nurvela::pdf
