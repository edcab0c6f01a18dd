/*
 * Opens a PDF directly and falls back to a qpdf repair when that open or the page tree check
 * fails. The first failure is kept through the fallback and rethrown if the repair does not help.
 * A repaired document has to pass the same check before the process-wide callback hears of it.
 */
#include "pdf/onarim.hpp"

#include "ortak/dosya.hpp"
#include "pdf/qpdf_cocugu.hpp"
#include "pdf/sayfa_agaci.hpp"

#include <exception>
#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela::pdf {
namespace {

std::mutex bildirim_kilit;
OnarimBildirimi bildirim_;

// Copies the callback under the lock and calls it after the release, so it may itself call
// onarim_bildirimini_ayarla without a deadlock. A callback that has just been replaced can
// therefore still run once.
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
    const GeciciKlasor klasor("nurvela_onarim_");
    const fs::path cikti = klasor / "onarilmis.pdf";
    try {
        qpdf_cocugunu_calistir("", yol, cikti);
    } catch (const PdfHatasi& e) {
        throw PdfHatasi(std::string("not repaired: ") + e.what());
    }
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
    // With an error_code a missing path counts as false instead of throwing something that would
    // hide ilk.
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
