/*
 * Turns a repaired PDF opening into a line in the error log and a warning toast. The installed
 * callback logs on the thread that calls it, then posts the toast through the channel. The paths
 * already reported live in a locked set that the callback shares.
 */
#include "app/onarim_bildirimi.hpp"

#include "app/diyaloglar.hpp"
#include "app/hata_gunlugu.hpp"
#include "app/stil.hpp"
#include "app/toast.hpp"
#include "ortak/ad_anahtari.hpp"
#include "ortak/dosya.hpp"
#include "pdf/onarim.hpp"

#include <memory>
#include <mutex>
#include <set>

namespace nurvela {
namespace {

struct Bildirilenler {
    std::mutex kilit;
    std::set<std::u16string> yollar;
};

} // namespace

void onarim_bildirimi_kur(UiKanali kanal, QPointer<QWidget> pencere)
{
    auto bildirilenler = std::make_shared<Bildirilenler>();
    pdf::onarim_bildirimini_ayarla([kanal = std::move(kanal), pencere, bildirilenler](const std::filesystem::path& yol) {
        {
            std::lock_guard k(bildirilenler->kilit);
            // A key already in the set makes `second` false, so a file opened again returns before
            // the log and the toast.
            if (!bildirilenler->yollar.insert(ad_anahtari(yol)).second)
                return;
        }
        hata_gunlugune_yaz("Onarılarak açıldı: " + utf8(yol.filename()),
                           "MuPDF açamadı; qpdf ile bellekte onarıldı, dosyanın kendisi değişmedi.");
        // `pencere` is tested when the closure runs, because the window may go after it was
        // posted.
        kanal([pencere, ad = qyol(yol.filename())] {
            if (pencere)
                new Toast(pencere, QStringLiteral("⚠ ") + ad + QStringLiteral(" onarılarak açıldı"), RENK.uyari);
        });
    });
}

void onarim_bildirimi_kaldir()
{
    pdf::onarim_bildirimini_ayarla({});
}

} // namespace nurvela
