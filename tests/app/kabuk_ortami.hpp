#pragma once
// Test helpers for anything that uses the shell: a scratch APPDATA, the stand-in
// shell, a bounded wait that keeps the UI queue and Qt's events moving, and
// finding the toasts and windows that are on screen.

#include "app/ayar_deposu.hpp"
#include "app/diyaloglar.hpp"
#include "app/kabuk_temeli.hpp"
#include "app/ui_kuyrugu.hpp"
#include "donusturucu/donusturucu.hpp"

#include "fikstur.hpp"

#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace nurvela {
class Toast;
}

namespace nurvela::test {

// Points APPDATA at a fresh scratch folder and recomputes the start-up paths;
// the destructor restores the old value. One lives in the test main; a test that
// needs a clean settings folder or log makes its own.
class AppdataKlasoru {
public:
    AppdataKlasoru(std::string donusturucu_hatasi = {}, bool dnd_aktif = true);
    ~AppdataKlasoru();
    const std::filesystem::path& yol() const { return klasor_.yol(); }

private:
    GeciciKlasor klasor_;
    QByteArray eski_;
    bool eski_var_;
};

// Dialog answers given in advance; every call is recorded. An empty answer queue
// means "cancelled".
class SahteDiyaloglar : public Diyaloglar {
public:
    std::deque<std::vector<std::filesystem::path>> dosya_cevaplari;
    std::deque<std::optional<std::filesystem::path>> kayit_cevaplari;
    std::deque<std::optional<std::filesystem::path>> klasor_cevaplari;
    bool acma_basarili = true;

    struct Soru {
        QString tur;          // "dosyalar", "kayit", "klasor"
        QString baslik;
        std::filesystem::path baslangic;
        QString filtre;
        QString onerilen_ad;
    };
    std::vector<Soru> sorular;

    std::vector<std::filesystem::path> acilanlar() const;

    std::vector<std::filesystem::path> dosyalari_sec(QWidget*, const QString& baslik,
                                                     const std::filesystem::path& baslangic,
                                                     const QString& filtre) override;
    std::optional<std::filesystem::path> kayit_yeri_sec(QWidget*, const QString& baslik,
                                                        const std::filesystem::path& baslangic,
                                                        const QString& onerilen_ad, const QString& filtre) override;
    std::optional<std::filesystem::path> klasor_sec(QWidget*, const QString& baslik,
                                                    const std::filesystem::path& baslangic) override;
    bool varsayilan_programla_ac(const std::filesystem::path& yol) override;   // any thread

private:
    mutable std::mutex kilit_;
    std::vector<std::filesystem::path> acilanlar_;
};

// The stand-in shell for page tests: a real queue (run by the 30 ms timer, or
// at once with kuyrugu_isle), real settings in the scratch APPDATA with a
// scratch base folder, a real converter (none when the scratch APPDATA was made
// for the PDF-only state), real labels, and recorded toasts and failure windows.
class SahteKabuk : public KabukTemeli {
public:
    SahteKabuk();
    ~SahteKabuk() override;

    UiKanali ui_kanali() override { return kuyruk_.kanal(); }
    QWidget* pencere() override { return &pencere_; }
    AyarDeposu& ayarlar() override { return *ayarlar_; }
    Diyaloglar& diyaloglar() override { return diyaloglar_; }
    const std::filesystem::path& gecici_klasor() const override { return gecici_.yol(); }
    std::shared_ptr<Donusturucu> donusturucu() override { return donusturucu_; }

    void toast(const QString& mesaj = TOAST_VARSAYILAN, const QString& renk = RENK.basari) override;
    void _hata_penceresi(const Basarisizlar& basarisizlar) override;

    void kuyrugu_isle() { kuyruk_._ui_queue_isle(); }

    struct ToastKaydi {
        QString mesaj, renk;
    };
    std::vector<ToastKaydi> toastlar;
    std::vector<Basarisizlar> hata_pencereleri;
    SahteDiyaloglar& sahte_diyaloglar() { return diyaloglar_; }

private:
    GeciciKlasor gecici_;
    GeciciKlasor taban_;
    QWidget pencere_;
    SahteDiyaloglar diyaloglar_;
    std::unique_ptr<AyarDeposu> ayarlar_;
    std::shared_ptr<Donusturucu> donusturucu_;
    UiKuyrugu kuyruk_;
};

// Runs Qt's events (and so the UI queue's timer) until `kosul` holds or the time
// is up; returns whether it holds.
bool bekle(const std::function<bool()>& kosul, std::chrono::milliseconds sure = std::chrono::seconds(10));

// Toasts on screen now, oldest first.
std::vector<Toast*> gorunen_toastlar();

// Visible top-level widgets of type T.
template <class T>
std::vector<T*> acik_pencereler();

} // namespace nurvela::test

#include <QApplication>

#include <ostream>

// Readable QStrings in gtest's failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

template <class T>
std::vector<T*> nurvela::test::acik_pencereler()
{
    std::vector<T*> sonuc;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t && t->isVisible())
            sonuc.push_back(t);
    return sonuc;
}
