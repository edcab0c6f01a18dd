/*
 * Gives page tests a working environment without a real window shell or real dialogs.
 * AppdataKlasoru redirects the settings and log paths and must exist before a SahteKabuk that
 * should use them, since the shell reads those paths while it is built. Dialog calls take their
 * answers from queues filled by the test, while toasts and failure windows are only recorded.
 * Results that arrive through the UI queue need the event loop, which bekle turns until a
 * condition holds.
 */
#include "kabuk_ortami.hpp"

#include "app/baslangic.hpp"
#include "app/kabul.hpp"
#include "app/toast.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace fs = std::filesystem;

namespace nurvela::test {

// The old value is read in the initializers, before the body overwrites it. Whether it was set is
// kept separately, because qgetenv returns an empty array both for an unset variable and for an
// empty one.
AppdataKlasoru::AppdataKlasoru(std::string donusturucu_hatasi, bool dnd_aktif)
    : eski_(qgetenv("APPDATA")), eski_var_(qEnvironmentVariableIsSet("APPDATA"))
{
    qputenv("APPDATA", QByteArray::fromStdString(klasor_.yol().string()));
    // Must follow qputenv, as the start-up paths are worked out from APPDATA.
    baslangic_degerlerini_kur(std::move(donusturucu_hatasi), dnd_aktif);
}

AppdataKlasoru::~AppdataKlasoru()
{
    if (eski_var_)
        qputenv("APPDATA", eski_);
    else
        qunsetenv("APPDATA");
    // Called without arguments, so a converter error or drag-and-drop state given to the
    // constructor ends with this object.
    baslangic_degerlerini_kur();
}

std::vector<fs::path> SahteDiyaloglar::acilanlar() const
{
    // Files may be opened from a worker thread, so the list is copied under the lock and the
    // caller can read its copy freely.
    std::lock_guard k(kilit_);
    return acilanlar_;
}

std::vector<fs::path> SahteDiyaloglar::dosyalari_sec(QWidget*, const QString& baslik, const fs::path& baslangic,
                                                     const QString& filtre)
{
    // Recorded before the answer is looked up, so a cancelled dialog counts as asked too.
    sorular.push_back({QStringLiteral("dosyalar"), baslik, baslangic, filtre, {}});
    if (dosya_cevaplari.empty())
        return {};
    auto cevap = dosya_cevaplari.front();
    dosya_cevaplari.pop_front();
    return cevap;
}

std::optional<fs::path> SahteDiyaloglar::kayit_yeri_sec(QWidget*, const QString& baslik, const fs::path& baslangic,
                                                        const QString& onerilen_ad, const QString& filtre)
{
    sorular.push_back({QStringLiteral("kayit"), baslik, baslangic, filtre, onerilen_ad});
    if (kayit_cevaplari.empty())
        return std::nullopt;
    // A queued nullopt also means cancelled, which lets a test cancel the first dialog and answer
    // the second.
    auto cevap = kayit_cevaplari.front();
    kayit_cevaplari.pop_front();
    return cevap;
}

std::optional<fs::path> SahteDiyaloglar::klasor_sec(QWidget*, const QString& baslik, const fs::path& baslangic)
{
    sorular.push_back({QStringLiteral("klasor"), baslik, baslangic, {}, {}});
    if (klasor_cevaplari.empty())
        return std::nullopt;
    auto cevap = klasor_cevaplari.front();
    klasor_cevaplari.pop_front();
    return cevap;
}

bool SahteDiyaloglar::varsayilan_programla_ac(const fs::path& yol)
{
    std::lock_guard k(kilit_);
    // The path is noted even when acma_basarili makes the call report failure.
    acilanlar_.push_back(yol);
    return acma_basarili;
}

SahteKabuk::SahteKabuk()
    : ayarlar_(std::make_unique<AyarDeposu>(baslangic().AYAR_DOSYASI,
                                            baslangic().ESKI_AYAR_KLASORU / "ayarlar.json", taban_.yol()))
{
    // Otherwise the pointer stays null, which is how pages see the PDF-only state.
    if (donusturucu_var())
        donusturucu_ = std::make_shared<Donusturucu>(gecici_.yol());
    pencere_.resize(1000, 700);
    kuyruk_._ui_queue_isle();   // arms the 30 ms timer
}

SahteKabuk::~SahteKabuk()
{
    // Done in the destructor's body, while the queue, converter and dialogs that jobs may use
    // still exist.
    isleri_durdur();
}

void SahteKabuk::toast(const QString& mesaj, const QString& renk)
{
    toastlar.push_back({mesaj, renk});
}

void SahteKabuk::_hata_penceresi(const Basarisizlar& basarisizlar)
{
    hata_pencereleri.push_back(basarisizlar);
}

bool bekle(const std::function<bool()>& kosul, std::chrono::milliseconds sure)
{
    QElapsedTimer saat;
    saat.start();
    // The condition is tested before the clock, so one that already holds returns true at once,
    // without running any events.
    while (!kosul()) {
        if (saat.elapsed() > sure.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // With no event loop running, processEvents can leave deleteLater objects alive; this
        // destroys them, so a wait for a closed window to vanish can end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

std::vector<Toast*> gorunen_toastlar()
{
    return acik_pencereler<Toast>();
}

} // namespace nurvela::test
