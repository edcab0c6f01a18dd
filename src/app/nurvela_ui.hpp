#pragma once
// NurvelaUI: the main window and the application object of the program. It owns
// the shared services (the temporary folder, the settings, the UI task queue,
// the dialogs; later the render service and the converter), the top bar with the
// mode buttons, and the four mode pages, which it builds through a SayfaFabrikasi.

#include "app/ayar_deposu.hpp"
#include "app/birakma.hpp"
#include "ortak/dosya.hpp"
#include "app/diyaloglar.hpp"
#include "app/kabuk_temeli.hpp"
#include "app/sayfa_fabrikasi.hpp"
#include "app/ui_kuyrugu.hpp"
#include "donusturucu/donusturucu.hpp"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace nurvela {


using PencereTabani = QMainWindow;

class NurvelaUI : public PencereTabani, public KabukTemeli {
public:
    explicit NurvelaUI(SayfaFabrikasi fabrika = varsayilan_sayfa_fabrikasi(),
                       std::unique_ptr<Diyaloglar> diyaloglar = nullptr);
    ~NurvelaUI() override;

    // Kabuk
    UiKanali ui_kanali() override { return _ui_queue.kanal(); }
    QWidget* pencere() override { return this; }
    AyarDeposu& ayarlar() override { return _ayarlar; }
    Diyaloglar& diyaloglar() override { return *diyaloglar_; }
    const std::filesystem::path& gecici_klasor() const override { return gecici_klasor_.yol(); }
    std::shared_ptr<Donusturucu> donusturucu() override { return _donusturucu; }

    void _ui_queue_isle() { _ui_queue._ui_queue_isle(); }
    bool pompa_kurulu() const { return _ui_queue.zamanlayici_kurulu(); }

    // Shows the page of a mode (the organizer when the payroll mode is asked for while it is off).
    void _mod_degistir(Mod mod);
    Mod _aktif_mod() const { return aktif_mod_; }

    // Switches the payroll mode on or off at once and stores the choice.
    void _maas_sekmesi_degistir(bool acik);
    bool _maas_acik() const { return maas_acik_; }
    bool _onizleme_acik() const { return onizleme_acik_; }

    // Routes dropped paths to the active mode.
    void _dnd_birak(const std::vector<std::filesystem::path>& yollar);
    // Files named on the command line (Windows' "Open with" and "Send to" pass
    // them so): loaded into the organizer at start, as a drop there would load them.
    void _komut_satiri_dosyalari(const QStringList& argumanlar);

    // The settings window behind "⚙".
    void _ayarlar_penceresi();
    // Hands the stored document-photo setting to the converter: at start, and
    // after each change in the settings window.
    void _belge_ayarini_uygula();

    void _tam_ekran_yap();
    void _ikon_uygula(const std::filesystem::path& ikon);

    const std::filesystem::path taban_dizin;
    QImage BOS_GORSEL;   // 1 x 1, fully transparent

    QPushButton* btn_ayir = nullptr;
    QPushButton* btn_birlestir = nullptr;
    QPushButton* btn_maas = nullptr;
    QPushButton* btn_sikistir = nullptr;
    ModSayfasi* ayir_frame = nullptr;
    ModSayfasi* birlestir_frame = nullptr;
    ModSayfasi* sikistir_frame = nullptr;
    ModSayfasi* maas_frame = nullptr;   // built at the first switch-on
    QFrame* ust_bar = nullptr;

protected:
    void closeEvent(QCloseEvent* olay) override;
    void dragEnterEvent(QDragEnterEvent* olay) override;
    void dropEvent(QDropEvent* olay) override;

private:
    void _ust_menu_olustur();
    QPushButton*& mod_dugmesi(Mod mod);
    ModSayfasi* mod_sayfasi(Mod mod) const;
    void _sekmeleri_olustur();
    void _dnd_kur();
    void _kapanis();
    ModSayfasi* sayfa_yap(const SayfaFabrikasi::Yapici& yapici);

    // In the order the constructor creates them.
    GeciciKlasor gecici_klasor_;
    AyarDeposu _ayarlar;
    bool maas_acik_;
    bool onizleme_acik_;
    UiKuyrugu _ui_queue;
    std::shared_ptr<Donusturucu> _donusturucu;   // empty in the PDF-only state; jobs share it
    std::unique_ptr<Diyaloglar> diyaloglar_;
    SayfaFabrikasi fabrika_;
    Mod aktif_mod_ = Mod::ayir;
    QStackedWidget* sayfa_yigini_ = nullptr;
    QHBoxLayout* mod_dugmeleri_ = nullptr;
};

} // namespace nurvela
