#pragma once
// Kabuk: the shell's services as the mode pages see them. NurvelaUI implements
// it; tests use the stand-in SahteKabuk (tests/app/sahte_kabuk.hpp).
//
// Threads. _ui_guncelle, ui_kanali, is_baglami, donusturucu and klasoru_ac may
// be called from any thread; everything else belongs to the UI thread. A
// background job never holds a Kabuk: the page starts it with is_baslat (ortak/is_baglami.hpp)
// and a copy of is_baglami(), captures the widgets it reports to as QPointer on
// the UI thread, and reports through _progress and _durum_asama (app/durum.hpp)
// and posts through the context's channel.
//
// Free functions every page also uses, callable from any thread:
//   hata_gunlugune_yaz (app/hata_gunlugu.hpp), _hata_metni (app/hata_metni.hpp),
//   RENK (app/renk.hpp), Toast (app/toast.hpp, UI thread), and the accepted
//   kinds with the dialog filter: kabul_tablolari() (app/kabul.hpp).
//
// Mode pages. Each mode page is its own class deriving from ModSayfasi
// (app/mod_sayfasi.hpp), in the mode's own folder (src/merge/, src/compress/,
// src/organizer/, src/payroll/). Until a mode's issue lands, a placeholder with
// the same class name stands in src/app/sayfalar/; replacing it means deleting
// the placeholder's two files, adding the real class to its folder's library,
// and changing its one line in src/app/sayfa_fabrikasi.cpp.

#include "app/ayar_deposu.hpp"
#include "app/basarisizlar.hpp"
#include "app/renk.hpp"
#include "app/ui_kuyrugu.hpp"
#include "ortak/is_baglami.hpp"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QLabel;
class QWidget;

namespace nurvela {

class Diyaloglar;
class Donusturucu;

inline const QString TOAST_VARSAYILAN = QStringLiteral("✅ İşlem Tamamlandı");

class Kabuk {
public:
    virtual ~Kabuk() = default;

    // --- any thread ---------------------------------------------------------

    // Queues `fn` for the UI thread; it runs within about 30 ms, after every
    // closure posted before it.
    virtual void _ui_guncelle(Kapanis fn) = 0;
    virtual UiKanali ui_kanali() = 0;

    // What every job the pages start receives: the channel, the converter's
    // front door (sharing the converter), the error-log writer and the stop token
    // that closing the window sets.
    virtual IsBaglami is_baglami() = 0;

    // Opens a folder (or file) in the system's file manager; failures ignored.
    virtual void klasoru_ac(const std::filesystem::path& yol) = 0;

    // The bridge to the converter: an accepted file in, the path of a PDF out,
    // every failure a DonusumHatasi. Background threads only (it may take
    // minutes); a job calls its context's pdf_yap, which is the same bridge.
    virtual std::filesystem::path _guvenli_pdf_yap(const std::filesystem::path& dosya_yolu) = 0;

    // The one converter, shared with the jobs that use it; null in the PDF-only
    // state. A job that needs more of it than pdf_yap (straightening a photo)
    // takes its share from here.
    virtual std::shared_ptr<Donusturucu> donusturucu() = 0;

    // --- UI thread ----------------------------------------------------------

    // The main window: parent of toasts, child windows and dialogs.
    virtual QWidget* pencere() = 0;

    virtual void toast(const QString& mesaj = TOAST_VARSAYILAN, const QString& renk = RENK.basari) = 0;

    // The result of a load in a status label; with failures the label turns into
    // an orange link and the failure window opens.
    virtual void _yukleme_sonucu_goster(QLabel* etiket, const QString& basari_metni,
                                        const Basarisizlar& basarisizlar) = 0;
    virtual void _hata_penceresi(const Basarisizlar& basarisizlar) = 0;
    virtual void _hata_gunlugunu_ac() = 0;

    virtual AyarDeposu& ayarlar() = 0;
    virtual Diyaloglar& diyaloglar() = 0;
    virtual const std::filesystem::path& gecici_klasor() const = 0;

    // Where every dialog starts, and what it remembers afterwards.
    std::filesystem::path _son_klasor() { return ayarlar()._son_klasor(); }
    void _son_klasor_yaz(const std::filesystem::path& yol) { ayarlar()._son_klasor_yaz(yol); }
    const std::filesystem::path& taban_dizin() { return ayarlar().taban_dizin(); }
};

} // namespace nurvela
