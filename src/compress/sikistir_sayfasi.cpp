/*
 * Builds the compression page and runs its jobs. _sikistir_dosyalar is the one source of truth:
 * adding, removing and clearing change it and then redraw the rows from it. A run copies paths,
 * sizes and ids out of the list, so the list stays editable meanwhile, and the job's results come
 * back through is.ui, matched to their entries by id. _sikistir_calisiyor is raised when a run
 * starts and lowered in _bitti, which keeps a page to one run at a time.
 */
#include "compress/sikistir_sayfasi.hpp"

#include "app/akis_duzeni.hpp"
#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/sayi.hpp"
#include "compress/sikistirma.hpp"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string_view>

#include <algorithm>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

const char* const HYS_LIMIT_METNI = "80"; // HYS_LIMIT_MB (80.0) without decimals

// QString::number ignores the locale, so the mark is a point: 3.14159 with 2 digits gives "3.14".
QString mb_metni(double mb, int basamak)
{
    return QString::number(mb, 'f', basamak);
}

} // namespace

SikistirSayfasi::SikistirSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _sikistir_sayfasini_diz();
}

void SikistirSayfasi::_sikistir_sayfasini_diz()
{
    auto* izgara = new QGridLayout(this);
    izgara->setColumnStretch(0, 1);
    // Grid rows count from 0, so this is the list: it alone takes the spare height when the window
    // grows.
    izgara->setRowStretch(2, 1);

    // Row 1: add, clear, status, progress.
    auto* bar = new QWidget(this);
    auto* bar_satiri = new QHBoxLayout(bar);
    bar_satiri->setContentsMargins(0, 0, 0, 0);
    bar_satiri->setSpacing(8);
    btn_ekle = new QPushButton(QStringLiteral("📄 PDF Ekle"), bar);
    btn_ekle->setStyleSheet(dolgulu_dugme_stili(RENK.sikistir));
    btn_temizle = new QPushButton(QStringLiteral("Listeyi Temizle"), bar);
    btn_temizle->setStyleSheet(dolgulu_dugme_stili(RENK.notr));
    _sikistir_durum = new QLabel(bar);
    _sikistir_durum->setFont(yazi_tipi(13, true));
    _sikistir_progress = new QProgressBar(bar);
    _sikistir_progress->setFixedWidth(160);
    _sikistir_progress->setTextVisible(false);
    _sikistir_progress->setValue(0);
    _sikistir_progress->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background: %1; }").arg(QLatin1String(RENK.sikistir)));
    // Hidden and in no layout until a run needs it; the bar's parent still owns it.
    _sikistir_progress->hide();
    bar_satiri->addWidget(btn_ekle);
    bar_satiri->addWidget(btn_temizle);
    bar_satiri->addWidget(_sikistir_durum);
    bar_satiri->addStretch(1);   // the progress bar joins before it when a run shows it
    izgara->addWidget(bar, 0, 0);
    connect(btn_ekle, &QPushButton::clicked, this, [this] { _sikistir_sec(); });
    connect(btn_temizle, &QPushButton::clicked, this, [this] { _sikistir_temizle(); });

    // Row 2: the settings panel.
    auto* panel = new QFrame(this);
    // The style sheet below selects by this name. Without the selector the border would also reach
    // the child widgets, labels among them.
    panel->setObjectName(QStringLiteral("ayarPaneli"));
    panel->setStyleSheet(QStringLiteral("#ayarPaneli { background: white; border: 1px solid %1; border-radius: 8px; }")
                             .arg(QLatin1String(RENK.havuz_bc)));
    // On a narrow window the choices wrap onto a second row instead of widening it.
    auto* panel_satiri = new AkisDuzeni(panel, 4);
    panel_satiri->setContentsMargins(14, 10, 14, 10);
    auto* baslik = new QLabel(QStringLiteral("Sıkıştırma Modu:"), panel);
    baslik->setFont(yazi_tipi(13, true));
    panel_satiri->ekle(baslik);
    // Radio buttons exclude each other by themselves only under one parent, and the third sits in
    // hedef_kutusu. The group makes all three exclusive across both parents.
    mod_grubu_ = new QButtonGroup(this);
    const std::pair<const char*, QString> modlar[] = {
        {"maks", QStringLiteral("Maksimum Küçültme (görüntüye çevirir, en küçük dosya)")},
        {"metin", QStringLiteral("Metni Koru (orta küçültme, yazılar seçilebilir kalır)")},
        {"hedef", QStringLiteral("Toplam Hedef Boyuta Sığdır:")},
    };
    // The last choice keeps its entry and "MB" beside it.
    auto* hedef_kutusu = new QWidget(panel);
    auto* hedef_satiri = new QHBoxLayout(hedef_kutusu);
    hedef_satiri->setContentsMargins(0, 0, 0, 0);
    hedef_satiri->setSpacing(4);   // the entry sits 4 px after the third button
    for (const auto& [deger, etiket] : modlar) {
        const bool hedef = std::string_view(deger) == "hedef";
        auto* d = new QRadioButton(etiket, hedef ? hedef_kutusu : static_cast<QWidget*>(panel));
        // The key travels with the button: _sikistir_mod reads it back, and _sikistir_isle
        // compares it with "hedef" and passes it on to the job. The visible label can change
        // without touching either.
        d->setProperty("mod", QString::fromLatin1(deger));
        d->setStyleSheet(QStringLiteral("QRadioButton::indicator:checked { background: %1; border-radius: 7px; }")
                             .arg(QLatin1String(RENK.sikistir)));
        mod_grubu_->addButton(d);
        mod_dugmeleri.push_back(d);
        // The button is already in mod_dugmeleri here, so a size of 1 means the first choice,
        // which gets 2 + 8 = 10 where the second gets 8. The third goes into its own box, added to
        // the panel after the loop.
        if (hedef)
            hedef_satiri->addWidget(d);
        else
            panel_satiri->ekle(d, mod_dugmeleri.size() == 1 ? 2 + 8 : 8);
    }
    // One choice is checked from the start, "maks", the same mode that _sikistir_mod falls back
    // to.
    mod_dugmeleri.front()->setChecked(true);
    _sikistir_hedef_mb = new QLineEdit(QString::fromLatin1(HYS_LIMIT_METNI), hedef_kutusu);
    _sikistir_hedef_mb->setFixedWidth(56);
    _sikistir_hedef_mb->setAlignment(Qt::AlignCenter);
    hedef_satiri->addWidget(_sikistir_hedef_mb);
    auto* mb = new QLabel(QStringLiteral("MB"), hedef_kutusu);
    mb->setContentsMargins(4, 0, 0, 0);
    hedef_satiri->addWidget(mb);
    panel_satiri->ekle(hedef_kutusu, 8);
    izgara->addWidget(panel, 1, 0);

    // Row 3: the list.
    auto* liste_cercevesi = new QFrame(this);
    liste_cercevesi->setObjectName(QStringLiteral("listeCercevesi"));
    liste_cercevesi->setStyleSheet(
        QStringLiteral("#listeCercevesi { background: white; border: 1px solid %1; border-radius: 6px; }")
            .arg(QLatin1String(RENK.havuz_bc)));
    auto* liste_duzeni = new QVBoxLayout(liste_cercevesi);
    auto* liste_basligi = new QLabel(QStringLiteral("Sıkıştırılacak PDF'ler (sürükle-bırak da yapabilirsiniz)"),
                                     liste_cercevesi);
    liste_basligi->setAlignment(Qt::AlignCenter);
    liste_duzeni->addWidget(liste_basligi);
    auto* kaydirma = new QScrollArea(liste_cercevesi);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    // Made without a parent: the scroll area takes ownership in setWidget below.
    _sikistir_liste = new QWidget;
    beyaz_zemin(_sikistir_liste);
    satirlar_ = new QVBoxLayout(_sikistir_liste);
    satirlar_->setContentsMargins(0, 0, 0, 0);
    satirlar_->setSpacing(0);
    // Pushes the rows to the top of the area. It must stay the last item of this layout, since
    // _sikistir_listeyi_ciz clears and inserts on that assumption.
    satirlar_->addStretch(1);
    kaydirma->setWidget(_sikistir_liste);
    liste_duzeni->addWidget(kaydirma, 1);
    izgara->addWidget(liste_cercevesi, 2, 0);

    // Row 4: the run button.
    // "&&": a single "&" would mark a keyboard shortcut and vanish from the text.
    btn_sikistir = new QPushButton(QStringLiteral("🗜  Sıkıştır && Kaydet"), this);
    btn_sikistir->setStyleSheet(dolgulu_dugme_stili(RENK.basari) +
                                QStringLiteral(" QPushButton { font-size: 14px; font-weight: bold; }"));
    btn_sikistir->setFixedHeight(44);
    izgara->addWidget(btn_sikistir, 3, 0);
    connect(btn_sikistir, &QPushButton::clicked, this, [this] { _sikistir_isle(); });
}

QString SikistirSayfasi::_sikistir_mod() const
{
    QAbstractButton* secili = mod_grubu_->checkedButton();
    return secili ? secili->property("mod").toString() : QStringLiteral("maks");
}

void SikistirSayfasi::birakilanlari_al(const std::vector<fs::path>& alinanlar)
{
    _sikistir_ekle(alinanlar);
}

void SikistirSayfasi::_sikistir_sec()
{
    const auto secilen = kabuk_.diyaloglar().dosyalari_sec(kabuk_.pencere(), QStringLiteral("PDF Ekle"),
                                                           kabuk_._son_klasor(), QStringLiteral("PDF Dosyası (*.pdf)"));
    // A cancelled dialog gives an empty list; front() below needs at least one path.
    if (secilen.empty())
        return;
    kabuk_._son_klasor_yaz(secilen.front());
    _sikistir_ekle(secilen);
}

void SikistirSayfasi::_sikistir_ekle(const std::vector<fs::path>& dosyalar)
{
    for (const fs::path& yol : dosyalar) {
        // Paths are compared as written, without asking the file system: "a/b.pdf" and "a/./b.pdf"
        // count as two files. A path that occurs twice in the same batch is caught too, because
        // entries are appended as the loop goes.
        if (std::any_of(_sikistir_dosyalar.begin(), _sikistir_dosyalar.end(),
                        [&](const SikistirKaydi& k) { return k.yol == yol; }))
            continue;
        try {
            // If _mb throws, push_back is never reached and the list stays as it was; the loop
            // goes on with the next file. The id only grows, so an id freed by removing an entry
            // is not handed out again while a running job may still report under it.
            _sikistir_dosyalar.push_back({yol, _mb(yol), {}, {}, sonraki_kimlik_++});
        } catch (const std::exception&) {
            // unreadable: left out without a message
        }
    }
    _sikistir_listeyi_ciz();
}

void SikistirSayfasi::_sikistir_temizle()
{
    _sikistir_dosyalar.clear();
    _sikistir_listeyi_ciz();
    // The redraw writes no totals for an empty list, so the previous text is cleared here.
    _sikistir_durum->setText(QString());
}

// idx is the entry's position at the last redraw, not its id. Erasing shifts the later entries
// down, so the redraw must follow at once to give their buttons new positions: with three rows,
// removing index 1 turns index 2 into 1.
void SikistirSayfasi::_sikistir_sil(int idx)
{
    if (idx < 0 || idx >= static_cast<int>(_sikistir_dosyalar.size()))
        return;
    _sikistir_dosyalar.erase(_sikistir_dosyalar.begin() + idx);
    _sikistir_listeyi_ciz();
}

void SikistirSayfasi::_sikistir_listeyi_ciz()
{
    // Everything but the closing stretch goes.
    while (satirlar_->count() > 1) {
        // takeAt hands over the layout item, but the widget it wraps has to be deleted separately.
        // deleteLater matters there: the redraw may have been started by the click of a ✕ button
        // inside one of these rows, and that button must outlive its own signal.
        QLayoutItem* oge = satirlar_->takeAt(0);
        if (QWidget* w = oge->widget())
            w->deleteLater();
        delete oge;
    }
    double toplam = 0;
    for (int idx = 0; idx < static_cast<int>(_sikistir_dosyalar.size()); ++idx) {
        // A reference, not a copy: the new result label is stored back into the entry below.
        SikistirKaydi& kayit = _sikistir_dosyalar[idx];
        toplam += kayit.once_mb;
        auto* satir = new QFrame(_sikistir_liste);
        satir->setObjectName(QStringLiteral("sikistirSatiri"));
        satir->setStyleSheet(QStringLiteral("#sikistirSatiri { background: %1; border: 1px solid %2; border-radius: 6px; }")
                                 .arg(QLatin1String(RENK.havuz_bg), QLatin1String(RENK.havuz_bc)));
        auto* h = new QHBoxLayout(satir);
        h->setContentsMargins(8, 6, 8, 6);
        h->setSpacing(0);
        auto* numara = new QLabel(QStringLiteral(" %1 ").arg(idx + 1), satir);
        numara->setFixedWidth(28);
        numara->setAlignment(Qt::AlignCenter);
        numara->setFont(yazi_tipi(11, true));
        numara->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 4px;")
                                  .arg(QLatin1String(RENK.sikistir)));
        auto* ad = new QLabel(qyol(kayit.yol.filename()), satir);
        // A label left to detect the format itself could take a file name that contains tags for
        // markup.
        ad->setTextFormat(Qt::PlainText);
        ad->setStyleSheet(yazi_rengi(GRI20));
        ad->setContentsMargins(10, 0, 10, 0);
        auto* boyut = new QLabel(mb_metni(kayit.once_mb, 2) + QStringLiteral(" MB"), satir);
        boyut->setFont(yazi_tipi(11));
        boyut->setStyleSheet(yazi_rengi(GRI50));
        // The text comes from the entry, so results already reported survive a redraw.
        auto* sonuc = new QLabel(kayit.sonuc, satir);
        sonuc->setTextFormat(Qt::PlainText);   // may hold a failure's reason
        sonuc->setFixedWidth(170);
        sonuc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sonuc->setFont(yazi_tipi(11, true));
        sonuc->setStyleSheet(yazi_rengi(RENK.basari));
        // Lets _sonucu_yaz update this row without a redraw. The previous label goes away with its
        // old row, so each redraw has to renew the pointer.
        kayit.sonuc_lbl = sonuc;
        auto* sil = new QPushButton(QStringLiteral("✕"), satir);
        sil->setFixedSize(26, 26);
        sil->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; }"
                                          " QPushButton:hover { background: #c0392b; }")
                               .arg(QLatin1String(RENK.tehlike)));
        h->addWidget(numara);
        h->addWidget(ad, 1);
        h->addWidget(boyut);
        h->addWidget(sonuc);
        h->addSpacing(2);
        h->addWidget(sil);
        // idx is captured by value and holds until the next redraw, which replaces the button
        // together with its position.
        connect(sil, &QPushButton::clicked, this, [this, idx] { _sikistir_sil(idx); });
        // The list layout has no spacing of its own. This wrapper's margins make the gaps: 3 px
        // below one row and 3 above the next give 6.
        auto* kap = new QWidget(_sikistir_liste);
        auto* kap_duzeni = new QVBoxLayout(kap);
        kap_duzeni->setContentsMargins(4, 3, 4, 3);
        kap_duzeni->addWidget(satir);
        // Inserts just before the closing stretch, which keeps the order: with two rows in place
        // count() is 3, and the third row goes in at index 2.
        satirlar_->insertWidget(satirlar_->count() - 1, kap);
    }
    if (!_sikistir_dosyalar.empty()) {
        _sikistir_durum->setText(QStringLiteral("%1 dosya — toplam %2 MB")
                                     .arg(_sikistir_dosyalar.size())
                                     .arg(mb_metni(toplam, 1)));
        // Set again along with the text, since the end of a run leaves the label in its success or
        // warning colour.
        _sikistir_durum->setStyleSheet(yazi_rengi(GRI50));
    }
}

// The checks and the folder question come first, and a refusal or a cancelled dialog returns
// before any job starts. Only then is the list copied, the running flag raised and the job
// launched.
void SikistirSayfasi::_sikistir_isle()
{
    if (_sikistir_dosyalar.empty()) {
        kabuk_.toast(QStringLiteral("Liste boş! PDF ekleyin veya sürükleyin."), RENK.uyari);
        return;
    }
    if (_sikistir_calisiyor) {
        kabuk_.toast(QStringLiteral("Sıkıştırma sürüyor, bitmesini bekleyin."), RENK.uyari);
        return;
    }
    const QString mod = _sikistir_mod();
    // Stays empty in the other two modes, where the entry's text is not even read.
    std::optional<double> hedef;
    if (mod == QStringLiteral("hedef")) {
        hedef = ondalik_oku(_sikistir_hedef_mb->text().toStdString());
        // Refuses unreadable text as well as zero and negative sizes: "0,5" passes as 0.5, "0" and
        // "-3" do not.
        if (!hedef || !(*hedef > 0)) {
            kabuk_.toast(QStringLiteral("Geçerli bir hedef boyut girin (örn: 70)"), RENK.uyari);
            return;
        }
    }
    const auto cikti = kabuk_.diyaloglar().klasor_sec(
        kabuk_.pencere(), QStringLiteral("Sıkıştırılan dosyalar hangi klasöre kaydedilsin?"), kabuk_._son_klasor());
    if (!cikti)
        return;
    kabuk_._son_klasor_yaz(*cikti);
    renkli_yaz(_sikistir_durum, QStringLiteral("⏳ Sıkıştırılıyor..."), GRI50);

    // The job's own copy: adding, removing or clearing rows meanwhile changes nothing for it.
    std::vector<std::uint64_t> kimlikler;
    std::vector<SikistirmaGirdisi> girdiler;
    // Both vectors are filled in step, so position i in one belongs to position i in the other.
    // _sikistir_thread depends on this when it turns the job's row number into an id.
    for (const SikistirKaydi& k : _sikistir_dosyalar) {
        kimlikler.push_back(k.kimlik);
        girdiler.push_back({k.yol, k.once_mb});
    }
    _sikistir_calisiyor = true;
    // The page and the bar are captured as QPointers, which become null when their widget is
    // destroyed, so the job can outlast the page. Everything else it needs is captured by value.
    is_baslat("Sıkıştırma", kabuk_.is_baglami(),
              [sayfa = QPointer<SikistirSayfasi>(this), bar = QPointer<QProgressBar>(_sikistir_progress),
               kimlikler = std::move(kimlikler), girdiler = std::move(girdiler), cikti = *cikti,
               mod = mod.toStdString(), hedef](const IsBaglami& is) {
                  _sikistir_thread(is, sayfa, bar, kimlikler, girdiler, cikti, mod, hedef);
              });
}

// Reaches the page only inside closures given to is.ui, and each of them tests the pointer when it
// runs, not when it is posted.
void SikistirSayfasi::_sikistir_thread(const IsBaglami& is, QPointer<SikistirSayfasi> sayfa,
                                       QPointer<QProgressBar> bar, const std::vector<std::uint64_t>& kimlikler,
                                       const std::vector<SikistirmaGirdisi>& girdiler, const fs::path& cikti,
                                       const std::string& mod, std::optional<double> hedef_mb_toplam)
{
    IsBildirimi bildirim;
    // This callback refers to the function's own parameters, so it is valid only during the call.
    // The closure it posts may run later and therefore carries copies: the id, looked up here, and
    // the converted text.
    bildirim.satir_bitti = [&](int sira, const std::string& sonuc) {
        is.ui([sayfa, kimlik = kimlikler[sira], metin = QString::fromStdString(sonuc)] {
            if (sayfa)
                sayfa->_sonucu_yaz(kimlik, metin);
        });
    };
    bildirim.ilerleme = [&](double oran) { _progress(is.ui, bar, oran); };
    bildirim.bitti = [&](const std::string& ozet, bool uyari) {
        is.ui([sayfa, metin = QString::fromStdString(ozet), uyari, cikti] {
            if (sayfa)
                sayfa->_bitti(metin, uyari, cikti);
        });
    };
    SikistirmaOzeti ozet;
    try {
        ozet = sikistirma_isi(girdiler, cikti, mod, hedef_mb_toplam, bildirim, is.dur);
    } catch (...) {
        // The job catches every file's failure itself; this is only for the unforeseen.
        is.gunluge_yaz("Sıkıştırma", std::current_exception());
        // The failure is turned into an ordinary summary with a warning, so it takes the same way
        // out as a finished job.
        ozet.metin = "❌ " + beklenmeyen_hata_metni(std::current_exception());
        ozet.uyari = true;
    }
    _progress(is.ui, bar, std::nullopt);
    // Reached after success and failure alike. The page must get to _bitti through the bitti
    // callback: without it the running flag would stay up and later runs would be refused.
    bildirim.bitir(ozet.metin, ozet.uyari);
}

// Looks the entry up by id because rows may have moved since the start: with ids 4, 5, 6 and the
// first row removed, the result for 6 lands at index 1. If the entry itself was removed, nothing
// matches and the result is dropped.
void SikistirSayfasi::_sonucu_yaz(std::uint64_t kimlik, const QString& sonuc)
{
    for (SikistirKaydi& k : _sikistir_dosyalar)
        if (k.kimlik == kimlik) {
            // Stored in the entry as well as shown, since a later redraw builds its label from
            // here.
            k.sonuc = sonuc;
            if (k.sonuc_lbl)
                k.sonuc_lbl->setText(sonuc);
        }
}

void SikistirSayfasi::_bitti(const QString& ozet, bool uyari, const fs::path& cikti)
{
    // From here on a new run is accepted.
    _sikistir_calisiyor = false;
    // One colour serves the status line and the toast, so both tell the same outcome.
    const char* renk = uyari ? RENK.uyari : RENK.basari;
    renkli_yaz(_sikistir_durum, ozet, renk);
    kabuk_.toast(ozet, QString::fromLatin1(renk));
    kabuk_.klasoru_ac(cikti); // also when every file failed
}

} // namespace nurvela
