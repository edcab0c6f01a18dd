/*
 * Builds the payroll page and carries a run from the chosen folder to its result. A picked or
 * dropped folder is stored in _maas_klasor and listed; _maas_isle then asks for an output folder
 * and starts the job in the background. The job reports through posted closures, and its result
 * comes back the same way to _bitti, which frees the page and may offer the strong pass. That pass
 * works on what the earlier run left in durum_. calisiyor_ is shared by both kinds of run and
 * keeps them from overlapping.
 */
#include "payroll/maas_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/renk.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/stil.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/kucuk_harf.hpp"
#include "payroll/maas_kurallari.hpp"
#include "payroll/maas_topla.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

constexpr const char* KENAR = "#CBD5E0";
const QString HENUZ_SECILMEDI = QStringLiteral("Henüz seçilmedi");

QLabel* baslik_etiketi(const QString& metin, QWidget* ust)
{
    auto* l = new QLabel(metin, ust);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Appends one line at the end of the log, then shows the end: two closures, as
// the log is written from any thread in the order of posting.
void log_yaz(const UiKanali& kanal, const QPointer<QPlainTextEdit>& log, const QString& mesaj)
{
    // The handle is tested inside the closure, not before posting, because the log can be
    // destroyed while the closure waits its turn.
    kanal([log, mesaj] {
        if (!log)
            return;
        // A cursor of its own, not the widget's, so text the user has selected in the log is not
        // replaced by the new line.
        QTextCursor c(log->document());
        c.movePosition(QTextCursor::End);
        c.insertText(mesaj + QLatin1Char('\n'));
    });
    // The maximum is read when this closure runs, after the insertion, and not at the time of
    // posting.
    kanal([log] {
        if (log)
            log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
    });
}

// What a job reports, wired to the page's widgets through the job's channel.
MaasBildirimi bildirim_kur(const IsBaglami& is, QPointer<QPlainTextEdit> log, QPointer<QProgressBar> bar)
{
    // The callbacks hold the job context by reference and the widget handles by value. They must
    // therefore not outlive the context; both thread functions use them only within their own
    // call, where it is a parameter.
    MaasBildirimi b;
    b.gunluk_satiri = [&is, log](const std::string& satir) { log_yaz(is.ui, log, QString::fromStdString(satir)); };
    b.ilerleme = [&is, bar](double oran) { _progress(is.ui, bar, oran); };
    // An empty value in place of a fraction tells _progress that the reporting is over.
    b.ilerleme_bitti = [&is, bar] { _progress(is.ui, bar, std::nullopt); };
    return b;
}

} // namespace

DosyaSimgesi maas_dosya_simgesi(std::string_view ad)
{
    const std::string kucuk = unicode_kucuk_harf(ad);
    const std::size_t nokta = kucuk.rfind('.');
    const std::string uzanti = nokta == std::string::npos ? kucuk : kucuk.substr(nokta + 1);
    // Each row has ten slots, and those a shorter row leaves unfilled are null, which is why the
    // loop tests u before comparing. "Rapor.PDF" is reduced to "pdf" and meets the first row. A
    // row of more than ten extensions needs a larger array.
    static const std::array<std::pair<std::array<const char*, 10>, DosyaSimgesi>, 5> TABLO = {{
        {{"pdf"}, {"📄", "#333333"}},
        {{"docx", "doc", "rtf", "odt"}, {"📝", "#2980b9"}},
        {{"pptx", "ppt"}, {"📊", "#d35400"}},
        {{"txt"}, {"📃", GRI40}},
        {{"png", "jpg", "jpeg", "jfif", "bmp", "gif", "tif", "tiff", "webp", "heic"}, {"🖼", "#8e44ad"}},
    }};
    for (const auto& [uzantilar, simge] : TABLO)
        for (const char* u : uzantilar)
            if (u && uzanti == u)
                return simge;
    // Reached by any ending the table does not list, so a newly accepted file type still gets a
    // row with a neutral icon.
    return {"📎", GRI40};
}

QString maas_log_baslangici()
{
    // The order of the arguments matters: %1 takes the limit for one file (14) and %2 the limit
    // for the whole upload (80).
    return QStringLiteral("Hazır. Klasör seçip işlemi başlatın.\n"
                          "Aynı türdeki evraklar (Terfi, Sendika...) TOPLU_Tur.pdf olarak\n"
                          "tek dosyada birleştirilip sıkıştırılır.\n"
                          "%1 MB'ı aşan HYS dosyaları kalite bozulmadan\n"
                          "TOPLU_Tur_1.pdf, TOPLU_Tur_2.pdf... olarak parçalanır.\n"
                          "MaasCizelgesi ve Diger HYS'ye yüklenmediği için %2 MB hesabına katılmaz.\n")
        .arg(QLatin1String(HYS_DOSYA_LIMIT_METNI), QLatin1String(HYS_LIMIT_METNI));
}

MaasSayfasi::MaasSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _maas_sayfasini_diz();
}

void MaasSayfasi::_maas_sayfasini_diz()
{
    auto* duzen = new QHBoxLayout(this);
    duzen->setSpacing(0);
    // Equal stretch factors give the two columns the same share of the width.
    duzen->addWidget(sol_sutun(), 1);
    duzen->addWidget(sag_sutun(), 1);
}

QWidget* MaasSayfasi::sol_sutun()
{
    auto* sutun = new QWidget(this);
    auto* d = new QVBoxLayout(sutun);
    d->setContentsMargins(0, 0, 10, 0);
    d->setSpacing(0);

    auto* kutu = new QFrame(sutun);
    // The style names this one object. A border set without the selector would be inherited by the
    // labels and buttons inside the frame.
    kutu->setObjectName(QStringLiteral("klasorKutusu"));
    kutu->setStyleSheet(QStringLiteral("#klasorKutusu { background: white; border: 1px solid %1; border-radius: 8px; }")
                            .arg(QLatin1String(KENAR)));
    auto* kd = new QVBoxLayout(kutu);
    kd->setContentsMargins(0, 0, 0, 0);
    kd->setSpacing(0);
    auto* baslik = baslik_etiketi(QStringLiteral("İşlenecek Klasör (klasörü buraya sürükleyebilirsiniz)"), kutu);
    baslik->setContentsMargins(12, 10, 12, 4);
    kd->addWidget(baslik);
    // A path has few spaces: the label also breaks inside a name to stay within 380 px.
    _maas_yol_lbl = new SarilanEtiket(HENUZ_SECILMEDI, 380, kutu);
    _maas_yol_lbl->setContentsMargins(12, 0, 12, 0);
    _maas_yol_lbl->setStyleSheet(yazi_rengi(GRI50));
    kd->addWidget(_maas_yol_lbl);
    auto* satir = new QWidget(kutu);
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(8, 8, 8, 8);
    sd->setSpacing(0);
    btn_klasor = new QPushButton(QStringLiteral("📁 Klasör Seç"), satir);
    btn_klasor->setStyleSheet(dolgulu_dugme_stili(RENK.maas));
    btn_temizle = new QPushButton(QStringLiteral("Temizle"), satir);
    btn_temizle->setStyleSheet(dolgulu_dugme_stili(RENK.notr));
    _maas_progress = new QProgressBar(satir);
    _maas_progress->setFixedWidth(160);
    _maas_progress->setTextVisible(false);
    _maas_progress->setValue(0);
    _maas_progress->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background: %1; }").arg(QLatin1String(RENK.maas)));
    _maas_progress->hide();   // _progress places it after the buttons while a job reports
    sd->addWidget(btn_klasor);
    sd->addSpacing(8);
    sd->addWidget(btn_temizle);
    sd->addStretch(1);
    kd->addWidget(satir);
    d->addWidget(kutu);
    d->addSpacing(10);
    connect(btn_klasor, &QPushButton::clicked, this, [this] { _maas_klasor_sec(); });
    connect(btn_temizle, &QPushButton::clicked, this, [this] { _maas_temizle(); });

    d->addWidget(baslik_etiketi(QStringLiteral("Bulunan Dosyalar"), sutun));
    d->addSpacing(4);
    auto* kaydirma = new QScrollArea(sutun);
    kaydirma->setObjectName(QStringLiteral("bulunanDosyalar"));
    kaydirma->setWidgetResizable(true);
    kaydirma->setStyleSheet(QStringLiteral("#bulunanDosyalar { background: white; border: 1px solid %1; }")
                                .arg(QLatin1String(KENAR)));
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it. Its layout is installed before that call, as QScrollArea requires.
    _maas_dosya_liste = new QWidget;
    beyaz_zemin(_maas_dosya_liste);
    satirlar_ = new QVBoxLayout(_maas_dosya_liste);
    satirlar_->setContentsMargins(0, 0, 0, 0);
    satirlar_->setSpacing(0);
    // The stretch pushes the rows to the top and must stay the last item: satirlari_sil spares it
    // by count, and new rows are inserted just in front of it.
    satirlar_->addStretch(1);
    kaydirma->setWidget(_maas_dosya_liste);
    d->addWidget(kaydirma, 1);
    return sutun;
}

QWidget* MaasSayfasi::sag_sutun()
{
    auto* sutun = new QWidget(this);
    auto* d = new QVBoxLayout(sutun);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    d->addWidget(baslik_etiketi(QStringLiteral("İşlem Günlüğü"), sutun));
    d->addSpacing(4);

    _maas_log = new QPlainTextEdit(sutun);
    _maas_log->setReadOnly(true);
    QFont f(QStringLiteral("Consolas"));
    // Where Consolas is not installed, the hint makes Qt fall back to another fixed-width font.
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(12);
    _maas_log->setFont(f);
    _maas_log->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #1C2833; color: #58D68D; border: none; }"));
    _maas_log->setPlainText(maas_log_baslangici());
    d->addWidget(_maas_log, 1);
    d->addSpacing(10);

    // Built here but started from _bitti's side: the button stays hidden until a result calls for
    // it, and a press leads to _maas_guclu_tekrar.
    _maas_guclu_btn = new QPushButton(QStringLiteral("⚡ HYS %1 MB Aşıldı — Güçlü Modda Tekrar Sıkıştır (sadece HYS dosyaları)")
                                          .arg(QLatin1String(HYS_LIMIT_METNI)),
                                      sutun);
    _maas_guclu_btn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                                                  " font-size: 13px; font-weight: bold; padding: 0 10px; }"
                                                  " QPushButton:hover { background: #CA6F1E; }")
                                       .arg(QLatin1String(RENK.uyari)));
    _maas_guclu_btn->setFixedHeight(40);
    d->addWidget(_maas_guclu_btn);
    d->addSpacing(8);
    _maas_guclu_btn->hide();   // shown only when a job ends above the HYS total
    connect(_maas_guclu_btn, &QPushButton::clicked, this, [this] { _maas_guclu_tekrar(); });

    // "&&": a single "&" would mark a keyboard shortcut and vanish from the text.
    btn_isle = new QPushButton(QStringLiteral("▶  Türe Göre Birleştir, Sıkıştır && Kaydet (tür başına tek dosya)"), sutun);
    btn_isle->setStyleSheet(dolgulu_dugme_stili(RENK.basari) +
                            QStringLiteral(" QPushButton { font-size: 14px; font-weight: bold; }"));
    btn_isle->setFixedHeight(48);
    d->addWidget(btn_isle);
    connect(btn_isle, &QPushButton::clicked, this, [this] { _maas_isle(); });
    return sutun;
}

// Takes the first path and ignores the others. The list must not be empty, as front() has no
// defined result then. The folder dialog comes through here as well, so a picked and a dropped
// folder are handled alike.
void MaasSayfasi::birakilanlari_al(const std::vector<fs::path>& alinanlar)
{
    _maas_klasor = alinanlar.front();
    renkli_yaz(_maas_yol_lbl, qyol(_maas_klasor), GRI20);
    _maas_dosyalari_tara(_maas_klasor);
}

void MaasSayfasi::_maas_klasor_sec()
{
    const auto secilen = kabuk_.diyaloglar().klasor_sec(kabuk_.pencere(), QString(), kabuk_._son_klasor());
    // A cancelled dialog leaves the current folder, its label and the list as they were.
    if (!secilen)
        return;
    kabuk_._son_klasor_yaz(*secilen);
    birakilanlari_al({*secilen});
}

void MaasSayfasi::_maas_temizle()
{
    // With the path empty, _maas_isle stops at its first check. The log, the strong-mode button
    // and the last run's state in durum_ are not touched.
    _maas_klasor.clear();
    renkli_yaz(_maas_yol_lbl, HENUZ_SECILMEDI, GRI50);
    satirlari_sil();
}

void MaasSayfasi::satirlari_sil()
{
    // Everything but the closing stretch goes.
    while (satirlar_->count() > 1) {
        // takeAt gives up the layout item but does not delete the widget it holds, so both need
        // freeing. The widget goes through deleteLater, which waits for the event loop, while the
        // item can be deleted at once.
        QLayoutItem* oge = satirlar_->takeAt(0);
        if (QWidget* w = oge->widget())
            w->deleteLater();
        delete oge;
    }
}

void MaasSayfasi::_maas_dosyalari_tara(const fs::path& yol)
{
    satirlari_sil();
    // The walk runs on the calling thread, so a large tree holds up the page until it is listed.
    // No folder is excluded here, since the output folder is not asked for until _maas_isle.
    const std::vector<fs::path> dosyalar = _maas_dosya_topla(yol);
    for (const fs::path& dosya : dosyalar) {
        const std::string ad = utf8(dosya.filename());
        const DosyaSimgesi simge = maas_dosya_simgesi(ad);
        auto* kap = new QWidget(_maas_dosya_liste);
        auto* kd = new QVBoxLayout(kap);
        kd->setContentsMargins(2, 2, 2, 2);
        auto* satir = new QFrame(kap);
        satir->setObjectName(QStringLiteral("maasSatiri"));
        satir->setStyleSheet(QStringLiteral("#maasSatiri { background: %1; border: 1px solid %2; border-radius: 5px; }")
                                 .arg(QLatin1String(RENK.havuz_bg), QLatin1String(KENAR)));
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(8, 0, 8, 0);
        h->setSpacing(0);
        auto* ikon = new QLabel(QString::fromUtf8(simge.simge), satir);
        ikon->setFixedWidth(24);
        auto* isim = new QLabel(QString::fromStdString(ad), satir);
        // Without this a file name containing something like <b> could be taken for rich text and
        // shown altered.
        isim->setTextFormat(Qt::PlainText);
        isim->setFont(yazi_tipi(12));
        isim->setStyleSheet(yazi_rengi(simge.renk));
        isim->setContentsMargins(6, 5, 6, 5);
        // The size is read on its own so that one unreadable file does not end the listing: mb
        // stays 0 and the row says "0.00 MB".
        double mb = 0;
        try {
            mb = _mb(dosya);
        } catch (const std::exception&) {
            // gone since the walk: shown as empty
        }
        auto* boyut = new QLabel(QString::number(mb, 'f', 2) + QStringLiteral(" MB"), satir);
        boyut->setFont(yazi_tipi(11));
        boyut->setStyleSheet(yazi_rengi(GRI50));
        h->addWidget(ikon);
        h->addWidget(isim, 1);
        h->addWidget(boyut);
        kd->addWidget(satir);
        // count() - 1 is the position of the closing stretch, so rows keep the order of the walk.
        // The first row goes in at 0, the second at 1.
        satirlar_->insertWidget(satirlar_->count() - 1, kap);
    }
    // Only the stretch is in the layout at this point, so the notice lands above it; the next scan
    // removes it like any other row.
    if (dosyalar.empty()) {
        auto* bos = new QLabel(QStringLiteral("Uyumlu dosya bulunamadı."), _maas_dosya_liste);
        bos->setAlignment(Qt::AlignCenter);
        bos->setStyleSheet(yazi_rengi(GRI50));
        bos->setContentsMargins(0, 20, 0, 20);
        satirlar_->insertWidget(0, bos);
    }
}

void MaasSayfasi::_maas_log_yaz(const QString& mesaj)
{
    log_yaz(kabuk_.ui_kanali(), _maas_log, mesaj);
}

// Returns true when the caller has to give up, having already told the user why. Both start
// methods ask it, so neither a second run nor a strong pass can begin while calisiyor_ is set.
bool MaasSayfasi::mesgulse_uyar()
{
    if (!calisiyor_)
        return false;
    kabuk_.toast(QStringLiteral("Maaş evrak işlemi sürüyor, bitmesini bekleyin."), RENK.uyari);
    return true;
}

void MaasSayfasi::_maas_isle()
{
    if (_maas_klasor.empty()) {
        kabuk_.toast(QStringLiteral("Lütfen önce bir klasör seçin!"), RENK.uyari);
        return;
    }
    if (mesgulse_uyar())
        return;
    const auto cikti = kabuk_.diyaloglar().klasor_sec(
        kabuk_.pencere(), QStringLiteral("Sıkıştırılan evraklar hangi klasöre kaydedilsin?"), kabuk_._son_klasor());
    // Nothing on the page has changed yet, so cancelling here keeps the previous log and, if it is
    // showing, the strong-mode button.
    if (!cikti)
        return;
    kabuk_._son_klasor_yaz(*cikti);
    // The log is emptied before the opening line is posted; the other way round that line could be
    // wiped.
    _maas_log->clear();
    _maas_guclu_btn->hide();
    _maas_log_yaz(QString::fromUtf8(MAAS_BASLANGIC_SATIRI));
    calisiyor_ = true;
    // The job gets copies of both paths, so picking or clearing a folder during the run does not
    // change what it works on. Sharing durum_ keeps the state alive even if the page is destroyed
    // first, and the QPointers turn null in that case.
    is_baslat("Maaş evrak", kabuk_.is_baglami(),
              [sayfa = QPointer<MaasSayfasi>(this), log = QPointer<QPlainTextEdit>(_maas_log),
               bar = QPointer<QProgressBar>(_maas_progress), durum = durum_, kok = _maas_klasor, cikti = *cikti,
               gecici = kabuk_.gecici_klasor()](const IsBaglami& is) {
                  _maas_thread(is, sayfa, log, bar, durum, kok, cikti, gecici);
              });
}

void MaasSayfasi::_maas_guclu_tekrar()
{
    // With no jobs left by an earlier run there is nothing to compress again, and the press is
    // ignored without a message.
    if (durum_->is_yok())
        return;
    if (mesgulse_uyar())
        return;
    _maas_guclu_btn->hide();
    // Unlike a full run, this one does not clear the log: its lines follow those of the run it
    // builds on.
    _maas_log_yaz(QString::fromUtf8(MAAS_GUCLU_BASLANGIC_SATIRI));
    calisiyor_ = true;
    is_baslat("Maaş evrak güçlü mod", kabuk_.is_baglami(),
              [sayfa = QPointer<MaasSayfasi>(this), log = QPointer<QPlainTextEdit>(_maas_log),
               bar = QPointer<QProgressBar>(_maas_progress), durum = durum_](const IsBaglami& is) {
                  _maas_guclu_thread(is, sayfa, log, bar, durum);
              });
}

// Static, with all it needs passed in, because the page may be gone before the job ends. Members
// are reached only in the closure posted at the end, after the handle has been tested.
void MaasSayfasi::_maas_thread(const IsBaglami& is, QPointer<MaasSayfasi> sayfa, QPointer<QPlainTextEdit> log,
                               QPointer<QProgressBar> bar, std::shared_ptr<MaasDurumu> durum, const fs::path& kok,
                               const fs::path& cikti, const fs::path& gecici_klasor)
{
    // The job catches its own failures; the end is posted whatever happens, so the
    // page never stays busy.
    MaasSonucu sonuc;
    try {
        sonuc = maas_isi(kok, cikti, gecici_klasor, *durum, is, bildirim_kur(is, log, bar));
    } catch (...) {
        // The exception is used twice: its details go to the program's log, while sonuc.hata
        // carries the text _bitti shows in the toast.
        is.gunluge_yaz("Maaş evrak", std::current_exception());
        sonuc.bitis = MaasBitisi::kritik;
        sonuc.hata = beklenmeyen_hata_metni(std::current_exception());
    }
    // The result is copied into the closure, which may run after this function has returned.
    is.ui([sayfa, sonuc] {
        if (sayfa)
            sayfa->_bitti(sonuc, false);
    });
}

void MaasSayfasi::_maas_guclu_thread(const IsBaglami& is, QPointer<MaasSayfasi> sayfa, QPointer<QPlainTextEdit> log,
                                     QPointer<QProgressBar> bar, std::shared_ptr<MaasDurumu> durum)
{
    MaasSonucu sonuc;
    try {
        sonuc = maas_guclu_isi(*durum, is, bildirim_kur(is, log, bar));
    } catch (...) {
        is.gunluge_yaz("Maaş evrak güçlü mod", std::current_exception());
        // No error text is set, since _bitti shows no toast for this ending after a strong pass.
        sonuc.bitis = MaasBitisi::kritik;
    }
    is.ui([sayfa, sonuc] {
        if (sayfa)
            sayfa->_bitti(sonuc, true);
    });
}

void MaasSayfasi::_bitti(const MaasSonucu& sonuc, bool guclu)
{
    // Cleared ahead of the switch so that every ending frees the page, including those that show
    // nothing.
    calisiyor_ = false;
    switch (sonuc.bitis) {
    // A strong pass that still ends above the limit brings the button back, so it can be tried
    // again, but does not repeat the toast.
    case MaasBitisi::asildi:
        _maas_guclu_btn->show();
        if (!guclu)
            kabuk_.toast(QString::fromStdString(maas_asildi_toast_metni(sonuc.hys_toplam)), RENK.uyari);
        break;
    // The one ending that opens a folder, after either kind of run.
    case MaasBitisi::altinda:
        kabuk_.toast();
        kabuk_.klasoru_ac(sonuc.acilacak);
        break;
    case MaasBitisi::kritik:
        if (!guclu)
            kabuk_.toast(QString::fromStdString(maas_kritik_toast_metni(sonuc.hata)), RENK.tehlike);
        break;
    // Reported after a strong pass too, unlike the case above.
    case MaasBitisi::yazilamadi:
        kabuk_.toast(QString::fromStdString(maas_kritik_toast_metni(sonuc.hata)), RENK.tehlike);
        break;
    // These endings leave the page as it is: no toast, no folder opened and the strong-mode button
    // still hidden.
    case MaasBitisi::bos:
    case MaasBitisi::durdu:
        break;
    }
}

} // namespace nurvela
