/*
 * Builds the main window and carries it from start-up to closing. The constructor sets up the
 * services first, then the top bar and the pages, and ends by selecting the organizer. Drops and
 * command-line paths meet in _dnd_birak, which sorts them for the active mode and hands the
 * accepted ones to that mode's page. Closing signals the jobs and the converter, then lets Qt
 * delete the window.
 */
#include "app/nurvela_ui.hpp"

#include "app/ayarlar_penceresi.hpp"
#include "app/baslangic.hpp"
#include "app/belge_ayari.hpp"
#include "app/diyaloglar.hpp"
#include "app/kabul.hpp"
#include "app/onarim_bildirimi.hpp"
#include "app/platform.hpp"
#include "app/stil.hpp"
#include "app/toast.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

fs::path program_klasoru()
{
    return fsyol(QCoreApplication::applicationDirPath());
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here. That
// order matters: _ayarlar takes taban_dizin, and the two flags are read from _ayarlar. A null
// `diyaloglar` selects the system's dialogs.
NurvelaUI::NurvelaUI(SayfaFabrikasi fabrika, std::unique_ptr<Diyaloglar> diyaloglar)
    : taban_dizin(program_klasoru()),
      gecici_klasor_(),
      _ayarlar(baslangic().AYAR_DOSYASI, baslangic().ESKI_AYAR_KLASORU / "ayarlar.json", taban_dizin),
      maas_acik_(_ayarlar._ayar_oku("maas_sekmesi", false)),
      onizleme_acik_(_ayarlar._ayar_oku("onizleme_acik", true)),
      _ui_queue(this),
      diyaloglar_(diyaloglar ? std::move(diyaloglar) : std::make_unique<SistemDiyaloglari>()),
      fabrika_(std::move(fabrika))
{
    setWindowTitle(QStringLiteral("Nurvela v16"));
    // This timer and the icon's fire only once the event loop runs, which main() starts after
    // show(). With `this` as context they are dropped if the window goes first.
    QTimer::singleShot(150, this, [this] { _tam_ekran_yap(); });
    const fs::path ikon = taban_dizin / "p_logo.ico";
    std::error_code ec;
    if (fs::exists(ikon, ec))
        QTimer::singleShot(400, this, [this, ikon] { _ikon_uygula(ikon); });

    // Failures of UI callbacks are caught by NurvelaUygulamasi::notify.
    BOS_GORSEL = QImage(1, 1, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the transparency must be filled in.
    BOS_GORSEL.fill(Qt::transparent);

    // Before anything that may post: the render service answers through the queue.
    _ui_queue_isle();
    // Undone in the destructor, so that the notice does not stay registered for a window that is
    // gone.
    onarim_bildirimi_kur(ui_kanali(), QPointer<QWidget>(this));
    if (donusturucu_var())
        _donusturucu = std::make_shared<Donusturucu>(gecici_klasor_.yol());
    _belge_ayarini_uygula();

    auto* govde = new QWidget(this);
    zemin_boya(govde, RENK.sayfa_bg);
    auto* satirlar = new QVBoxLayout(govde);
    satirlar->setContentsMargins(0, 0, 0, 0);
    satirlar->setSpacing(0);
    ust_bar = new QFrame(govde);
    satirlar->addWidget(ust_bar);
    sayfa_yigini_ = new QStackedWidget(govde);
    sayfa_yigini_->setContentsMargins(12, 12, 12, 12);
    satirlar->addWidget(sayfa_yigini_, 1);
    setCentralWidget(govde);

    _ust_menu_olustur();
    _sekmeleri_olustur();
    _mod_degistir(Mod::ayir);
    _dnd_kur();
}

NurvelaUI::~NurvelaUI()
{
    onarim_bildirimi_kaldir();
}

// Adding the page to the stack makes the stack its owner, so the frame pointers kept in this class
// must not be deleted by hand.
ModSayfasi* NurvelaUI::sayfa_yap(const SayfaFabrikasi::Yapici& yapici)
{
    ModSayfasi* sayfa = yapici(*this, sayfa_yigini_);
    sayfa_yigini_->addWidget(sayfa);
    return sayfa;
}

void NurvelaUI::_sekmeleri_olustur()
{
    ayir_frame = sayfa_yap(fabrika_.ayir);
    birlestir_frame = sayfa_yap(fabrika_.birlestir);
    sikistir_frame = sayfa_yap(fabrika_.sikistir);
    // With the payroll mode off, maas_frame stays null, so code that uses it has to check first.
    if (maas_acik_)
        maas_frame = sayfa_yap(fabrika_.maas);
}

void NurvelaUI::_tam_ekran_yap()
{
    try {
        // The plain size stays as the fallback when maximizing does not happen.
        resize(1400, 900);
        if (!pencereyi_buyut(static_cast<std::uintptr_t>(winId())))
            showMaximized();
    } catch (...) {
        resize(1400, 900);
    }
}

void NurvelaUI::_ikon_uygula(const fs::path& ikon)
{
    try {
        const QIcon simge(qyol(ikon));
        if (!simge.isNull())
            setWindowIcon(simge);
    } catch (...) {
    }
}

void NurvelaUI::_dnd_kur()
{
    if (baslangic().DND_AKTIF)
        setAcceptDrops(true);
}

void NurvelaUI::dragEnterEvent(QDragEnterEvent* olay)
{
    // Only the presence of URLs is checked here; which files the mode takes is decided at the
    // drop.
    if (olay->mimeData()->hasUrls())
        olay->acceptProposedAction();
}

void NurvelaUI::dropEvent(QDropEvent* olay)
{
    std::vector<fs::path> yollar;
    // Links that are not local files are left out. If nothing remains, _dnd_birak returns without
    // a message.
    for (const QUrl& url : olay->mimeData()->urls())
        if (url.isLocalFile())
            yollar.push_back(fsyol(url.toLocalFile()));
    olay->acceptProposedAction();
    _dnd_birak(yollar);
}

void NurvelaUI::_dnd_birak(const std::vector<fs::path>& yollar)
{
    if (yollar.empty())
        return;
    const BirakmaKarari karar = birakma_karari(aktif_mod_, yollar, desteklenen_dosya_mi);
    // Nothing suits the active mode: the warning is shown, and neither the remembered folder nor
    // the page changes.
    if (karar.alinanlar.empty()) {
        toast(karar.uyari, RENK.uyari);
        return;
    }
    ModSayfasi* sayfa = mod_sayfasi(aktif_mod_);
    if (!sayfa)
        return;
    // Stored before the hand-over, so a dialog the page opens from there would already start in
    // this folder.
    _son_klasor_yaz(karar.alinanlar.front());
    sayfa->birakilanlari_al(karar.alinanlar);
}

void NurvelaUI::_komut_satiri_dosyalari(const QStringList& argumanlar)
{
    std::vector<fs::path> yollar;
    for (const QString& arguman : argumanlar) {
        std::error_code ec;
        // Relative names are resolved against the working directory: "a.pdf" started in /home/x
        // becomes /home/x/a.pdf. If that fails, the name is kept as given.
        const fs::path yol = fs::absolute(fsyol(arguman), ec);
        yollar.push_back(ec ? fsyol(arguman) : yol);
    }
    // Without files the mode is left alone; otherwise the organizer must be active first, because
    // _dnd_birak routes by the active mode.
    if (yollar.empty())
        return;
    _mod_degistir(Mod::ayir);
    _dnd_birak(yollar);
}

void NurvelaUI::closeEvent(QCloseEvent* olay)
{
    _kapanis();
    olay->accept();
}

void NurvelaUI::_kapanis()
{
    // Stop requests do not wait for their threads; a failing one does not keep
    // the window open. Then the window goes, the temporary folder with it, and
    // main() ends the process, abandoning a job still blocked in a conversion.
    isleri_durdur();
    if (_donusturucu) {
        try {
            _donusturucu->kapat();
        } catch (...) {
        }
    }
    // Qt looks at this attribute after the close event is accepted, so setting it during the event
    // is early enough. main() holds the window in a QPointer, so its own delete does nothing once
    // the window is gone.
    setAttribute(Qt::WA_DeleteOnClose);
}

void NurvelaUI::_ayarlar_penceresi()
{
    new AyarlarPenceresi(*this);
}

void NurvelaUI::_belge_ayarini_uygula()
{
    // In the PDF-only state there is no converter to tell, and the stored setting is left
    // untouched.
    if (_donusturucu)
        _donusturucu->belge_duzeltme(belge_duzeltme_ayari(_ayarlar));
}

} // namespace nurvela
