#include "organizer/ayir_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/hata_metni.hpp"
#include "app/akis_duzeni.hpp"
#include "app/kabul.hpp"
#include "app/kisalan_etiket.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/stil.hpp"
#include "donusturucu/donusturucu.hpp"
#include "donusturucu/uzantilar.hpp"
#include "ortak/dosya.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/onizleme_penceresi.hpp"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <functional>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

// The narrowest the status may get before it takes a row of its own.
constexpr int DURUM_EN_AZ = 240;

QString kucuk_dugme_stili()
{
    return QStringLiteral("QPushButton { background: white; color: #2C3E50; border: 1px solid #CBD5E0;"
                          " border-radius: 8px; min-height: 26px; max-height: 26px; font-size: 12px; padding: 0 2px; }"
                          " QPushButton:hover { background: #EBF5FB; }");
}

// A button of the page: `genislik` wide, or wider when its text needs it in the
// font at hand. It takes no keyboard focus: the pool's keys stay with the canvas
// after a click, and Space or Enter never repeats the button's command.
QPushButton* dugme(const QString& metin, int genislik, const QString& stil, QWidget* ust)
{
    auto* d = new QPushButton(metin, ust);
    d->setStyleSheet(stil);
    d->ensurePolished();
    d->setFixedWidth(std::max(genislik, d->sizeHint().width()));
    d->setCursor(Qt::PointingHandCursor);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

// The hint line: its items joined by bullets; a line breaks between items only:
// an item's own spaces do not break, nor does a key name after its "/" or "+"
// ("Ctrl/Shift+tık"), which would otherwise be a place to break.
QString ipucu_metni()
{
    const char* const ogeler[] = {"Tık = önizle",        "Çift tık = büyüt",    "Sürükle = taşı",
                                  "Ctrl+G = numaraya taşı", "Sağ tık = menü",   "Ctrl/Shift+tık = çoklu seçim",
                                  "Delete = sil",        "Ctrl+Z = geri al",    "Ctrl+Y = yinele",
                                  "Ctrl+tekerlek = yakınlaştır"};
    QStringList parcalar;
    const QString baglac(QChar(0x2060));   // WORD JOINER
    for (const char* o : ogeler)
        parcalar << QString::fromUtf8(o)
                        .replace(QLatin1Char(' '), QChar::Nbsp)
                        .replace(QLatin1Char('/'), QLatin1Char('/') + baglac)
                        .replace(QLatin1Char('+'), QLatin1Char('+') + baglac);
    return parcalar.join(QStringLiteral("  •  "));
}

QLabel* etiket(const QString& metin, int piksel, const char* renk, QWidget* ust, bool kalin = false)
{
    auto* e = new QLabel(metin, ust);
    e->setFont(yazi_tipi(piksel, kalin));
    e->setStyleSheet(yazi_rengi(renk));
    return e;
}

// A row of widgets filling `w`, without margins of its own.
QHBoxLayout* satir_kur(QWidget* w, int bosluk = 0)
{
    auto* satir = new QHBoxLayout(w);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(bosluk);
    return satir;
}

} // namespace

AyirSayfasi::AyirSayfasi(Kabuk& kabuk, QWidget* ust)
    : ModSayfasi(kabuk, ust),
      _servis(std::make_shared<KucukResimServisi>(kabuk.is_baglami()))
{
    _ayir_sayfasini_diz();
}

AyirSayfasi::~AyirSayfasi()
{
    // The preview window shows the pool's own records: it goes with the page.
    delete _ayir_buyuk.data();
    // The service ends without waiting; a load still running keeps it until it ends.
    _servis->kapat();
}

void AyirSayfasi::_ayir_sayfasini_diz()
{
    _onizleme_acik = kabuk_.ayarlar()._ayar_oku("onizleme_acik", true);
    _ayir_sutun_sayisi = std::clamp(kabuk_.ayarlar()._ayar_oku(SUTUN_AYARI, 4), AYIR_SUTUN_MIN, AYIR_SUTUN_MAKS);

    ayir_f_ = new QGridLayout(this);
    ayir_f_->setContentsMargins(0, 0, 0, 0);
    ayir_f_->setHorizontalSpacing(10);
    ayir_f_->setVerticalSpacing(0);
    ayir_f_->setRowStretch(0, 1);

    sol_ = new QWidget(this);
    auto* sol = new QVBoxLayout(sol_);
    sol->setContentsMargins(0, 0, 0, 0);
    sol->setSpacing(0);
    sol->addWidget(arac_cubugu_yap(sol_));
    sol->addSpacing(6);
    sol->addWidget(sutun_cubugu_yap(sol_));
    sol->addSpacing(6);
    sol->addWidget(havuz_cercevesi_yap(sol_), 1);
    sol->addSpacing(4);
    // Wrapped between its items on a narrow window, never inside one.
    auto* ipucu = new SarilanEtiket(ipucu_metni(), 0, sol_);
    ipucu->setObjectName(QStringLiteral("ayir_ipucu"));
    ipucu->setFont(yazi_tipi(11));
    ipucu->setStyleSheet(yazi_rengi(u"#95A5A6"));
    sol->addWidget(ipucu);
    sol->addSpacing(10);
    sol->addWidget(kaydet_satiri_yap(sol_));
    ayir_f_->addWidget(sol_, 0, 0);

    onizleme_boyut_after_.setSingleShot(true);
    connect(&onizleme_boyut_after_, &QTimer::timeout, this, [this] { onizlemeyi_boyuta_uydur(); });
    _ayir_sag = onizleme_paneli_yap(this);
    _onizleme_duzen_uygula();

    _ayir_onizleme_after.setSingleShot(true);
    connect(&_ayir_onizleme_after, &QTimer::timeout, this, [this] { _ayir_onizle(onizleme_sirasi_); });
    connect(&_ayir_ciz_after, &QTimer::timeout, this, [this] { _ayir_ciz_simdi(); });
    _ayir_ciz_after.setSingleShot(true);
    // The canvas is the only thing in the page that takes the keyboard: the pool's
    // keys work whatever was clicked last.
    setFocusProxy(_ayir_tuval);
    connect(&nobetci_, &QTimer::timeout, this, [this] { _ayir_nobetci(); });
    nobetci_.setSingleShot(true);
    nobetci_.start(AYIR_NOBET_MS);
    _ayir_ciz();
}

QWidget* AyirSayfasi::arac_cubugu_yap(QWidget* ust)
{
    // The buttons wrap onto a second row on a narrow window rather than widening
    // it; the status takes the rest of its row, or a row of its own.
    auto* cubuk = new QWidget(ust);
    auto* akis = new AkisDuzeni(cubuk);

    const QString sik = QStringLiteral(" QPushButton { padding: 0 2px; font-size: 12px; }");
    auto* ekle = dugme(QStringLiteral("📄 Evrak Ekle"), 104, dolgulu_dugme_stili(RENK.ayir, 8) + sik, cubuk);
    connect(ekle, &QPushButton::clicked, this, [this] { _ayir_pdf_sec(); });
    auto* temizle = dugme(QStringLiteral("🗑 Havuzu Temizle"), 118, dolgulu_dugme_stili(RENK.notr, 8) + sik, cubuk);
    connect(temizle, &QPushButton::clicked, this, [this] { _ayir_temizle(); });
    akis->ekle(ekle);
    akis->ekle(temizle, 6);

    _ayir_secim_lbl = etiket({}, 12, RENK.secili_bc, cubuk, true);
    // Room for "✓ 1000 seçili" in any of the fonts the program meets.
    _ayir_secim_lbl->setFixedWidth(std::max(64, _ayir_secim_lbl->fontMetrics().horizontalAdvance(
                                                    QStringLiteral("✓ 8888 seçili")) + 4));
    akis->ekle(_ayir_secim_lbl, 6 + 8);

    const struct {
        const char* metin;
        int genislik;
        std::function<void()> komut;
    } kucukler[] = {{"✕ Sil", 58, [this] { _ayir_sil(); }},
                    {"🔄 Döndür", 80, [this] { _ayir_dondur(); }},
                    {"⏮ Başa", 64, [this] { _ayir_tasi({.basa = true}); }},
                    {"⏭ Sona", 64, [this] { _ayir_tasi({.sona = true}); }},
                    {"☑ Tümü", 64, [this] { _ayir_tumunu_sec(); }},
                    {"Bırak", 54, [this] { secimi_ve_hedefi_birak(); }}};
    int once = 2 + 2;
    for (const auto& k : kucukler) {
        auto* d = dugme(QString::fromUtf8(k.metin), k.genislik, kucuk_dugme_stili(), cubuk);
        connect(d, &QPushButton::clicked, this, k.komut);
        akis->ekle(d, once);
        once = 2 + 2;
    }

    _onizleme_btn = dugme(QStringLiteral("👁 Önizleme (kapalı)"), 124, kucuk_dugme_stili(), cubuk);
    _onizleme_btn->setText(_onizleme_acik ? QStringLiteral("👁 Önizleme") : QStringLiteral("👁 Önizleme (kapalı)"));
    connect(_onizleme_btn, &QPushButton::clicked, this, [this] { _onizleme_gizle_goster(); });
    akis->ekle(_onizleme_btn, 2 + 10);

    // The status and, while a load runs, the progress bar share one box, so the
    // columns do not move whatever the status says; a text longer than the box is
    // cut with "…" and shown whole in its tooltip.
    auto* durum_kutusu = new QWidget(cubuk);
    durum_kutusu->setMinimumWidth(DURUM_EN_AZ);
    durum_kutusu->setFixedHeight(28);
    auto* durum_satiri = satir_kur(durum_kutusu);
    _ayir_durum = new KisalanEtiket({}, durum_kutusu);
    _ayir_durum->setFont(yazi_tipi(12, true));
    _ayir_durum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    durum_satiri->addWidget(_ayir_durum, 1);
    akis->ekle(durum_kutusu, 2 + 8, true);
    // Hidden and in no layout: the first _progress places it after the status.
    _ayir_progress = new QProgressBar(durum_kutusu);
    _ayir_progress->setFixedWidth(140);
    _ayir_progress->setTextVisible(false);
    _ayir_progress->setValue(0);
    _ayir_progress->setStyleSheet(ilerleme_cubugu_stili(RENK.ayir));
    _ayir_progress->hide();
    return cubuk;
}

QWidget* AyirSayfasi::sutun_cubugu_yap(QWidget* ust)
{
    auto* cubuk = new QWidget(ust);
    auto* satir = satir_kur(cubuk);
    satir->addWidget(etiket(QStringLiteral("Yan yana sayfa:"), 12, GRI50, cubuk));
    satir->addSpacing(10);

    _sutun_secici = new QButtonGroup(cubuk);
    _sutun_secici->setExclusive(true);
    const QString stil = QStringLiteral(
                             "QPushButton { background: #DCE3EA; color: #2C3E50; border: none; min-height: 28px;"
                             " max-height: 28px; min-width: 30px; font-size: 12px; font-weight: bold; }"
                             " QPushButton:hover { background: #CBD5E0; }"
                             " QPushButton:checked, QPushButton:checked:hover { background: %1; color: white; }")
                             .arg(QLatin1String(RENK.ayir));
    for (int s = AYIR_SUTUN_MIN; s <= AYIR_SUTUN_MAKS; ++s) {
        auto* d = new QPushButton(QString::number(s), cubuk);
        d->setCheckable(true);
        d->setChecked(s == _ayir_sutun_sayisi);
        d->setStyleSheet(stil);
        d->setCursor(Qt::PointingHandCursor);
        d->setFocusPolicy(Qt::NoFocus);
        _sutun_secici->addButton(d, s);
        satir->addWidget(d);
    }
    connect(_sutun_secici, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* d) { _sutun_degistir(d->text()); });
    satir->addSpacing(10 + 4);
    satir->addWidget(etiket(QStringLiteral("◀ sayfalar büyük   ·   çok sayfa sığar ▶"), 11, "#B0BAC5", cubuk));
    satir->addSpacing(4);
    satir->addStretch(1);
    satir->addSpacing(6);
    satir->addWidget(etiket(QStringLiteral("Ctrl + tekerlek"), 11, "#B0BAC5", cubuk));
    satir->addSpacing(6);
    return cubuk;
}

QWidget* AyirSayfasi::havuz_cercevesi_yap(QWidget* ust)
{
    auto* cerceve = new QFrame(ust);
    cerceve->setObjectName(QStringLiteral("ayirHavuzCercevesi"));
    cerceve->setStyleSheet(
        QStringLiteral("#ayirHavuzCercevesi { background: white; border: 1px solid #CBD5E0; border-radius: 8px; }"));
    auto* izgara = new QGridLayout(cerceve);
    izgara->setContentsMargins(1, 8, 1, 1);
    izgara->setSpacing(0);
    izgara->setRowStretch(1, 1);
    izgara->setColumnStretch(0, 1);

    auto* baslik = etiket(QStringLiteral("SAYFA HAVUZU"), 10, "#95A5A6", cerceve, true);
    baslik->setContentsMargins(0, 0, 0, 2);
    izgara->addWidget(baslik, 0, 0, 1, 2, Qt::AlignHCenter);

    _ayir_tuval = new AyirTuvali(cerceve);
    _ayir_tuval->teker = [this](QWheelEvent* o) { _ayir_teker(o); };
    _ayir_tuval->ctrl_teker = [this](QWheelEvent* o) { _ayir_ctrl_teker(o); };
    _ayir_tuval->boyut_degisti = [this] { _ayir_ciz_gecikmeli(60); };
    tuval_olaylarini_bagla();
    auto* tuval_kutusu = new QWidget(cerceve);
    auto* tk = new QHBoxLayout(tuval_kutusu);
    tk->setContentsMargins(6, 0, 0, 6);
    tk->addWidget(_ayir_tuval);
    izgara->addWidget(tuval_kutusu, 1, 0);

    _ayir_kaydirma = new QScrollBar(Qt::Vertical, cerceve);
    _ayir_kaydirma->setSingleStep(AYIR_KAYDIRMA);
    _ayir_kaydirma->setFocusPolicy(Qt::NoFocus);
    auto* kaydirma_kutusu = new QWidget(cerceve);
    auto* kk = new QHBoxLayout(kaydirma_kutusu);
    kk->setContentsMargins(2, 0, 6, 6);
    kk->addWidget(_ayir_kaydirma);
    izgara->addWidget(kaydirma_kutusu, 1, 1);

    // The canvas reports its view to the bar, and every change of the view, from
    // whatever cause, asks for a redraw: no cell in view is left undrawn.
    QScrollBar* ic = _ayir_tuval->verticalScrollBar();
    connect(ic, &QScrollBar::rangeChanged, this, [this, ic](int en_az, int en_cok) {
        const QSignalBlocker sus(_ayir_kaydirma);
        _ayir_kaydirma->setRange(en_az, en_cok);
        _ayir_kaydirma->setPageStep(ic->pageStep());
        _ayir_kaydirma->setValue(ic->value());
    });
    connect(ic, &QScrollBar::valueChanged, this, [this](int deger) {
        const QSignalBlocker sus(_ayir_kaydirma);
        _ayir_kaydirma->setValue(deger);
        _ayir_ciz_gecikmeli();
    });
    connect(_ayir_kaydirma, &QScrollBar::valueChanged, this, [this](int deger) { _ayir_yview(deger); });
    return cerceve;
}

QWidget* AyirSayfasi::kaydet_satiri_yap(QWidget* ust)
{
    auto* satir_w = new QWidget(ust);
    auto* satir = satir_kur(satir_w, 10);
    const auto buyuk = [&](const QString& metin, const char* renk) {
        auto* d = new QPushButton(metin, satir_w);
        d->setFixedHeight(44);
        d->setStyleSheet(dolgulu_dugme_stili(QLatin1String(renk), 8) +
                         QStringLiteral(" QPushButton { font-size: 13px; font-weight: bold; }"));
        d->setCursor(Qt::PointingHandCursor);
        d->setFocusPolicy(Qt::NoFocus);
        satir->addWidget(d, 1);
        return d;
    };
    connect(buyuk(QStringLiteral("💾 Tümünü Birleştir && Kaydet"), RENK.basari), &QPushButton::clicked, this,
            [this] { _ayir_birlestir_kaydet(); });
    connect(buyuk(QStringLiteral("📂 Ayrı Ayrı Kaydet"), RENK.ayir), &QPushButton::clicked, this,
            [this] { _ayir_ayri_kaydet(); });
    connect(buyuk(QStringLiteral("☑ Seçilenleri Kaydet"), RENK.maas), &QPushButton::clicked, this,
            [this] { _ayir_secilenleri_kaydet(); });
    return satir_w;
}

QFrame* AyirSayfasi::onizleme_paneli_yap(QWidget* ust)
{
    auto* panel = new QFrame(ust);
    panel->setObjectName(QStringLiteral("ayirOnizlemePaneli"));
    panel->setStyleSheet(
        QStringLiteral("#ayirOnizlemePaneli { background: white; border: 1px solid #CBD5E0; border-radius: 12px; }"));
    panel->resize(ONIZLEME_MIN_PX, panel->height());
    auto* duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(10, 10, 10, 10);
    duzen->setSpacing(2);
    // Room above the capitals: the dots of Ö and İ stand higher than the font's ascent.
    auto* baslik = etiket(QStringLiteral("ÖNİZLEME  (çift tıkla büyüt)"), 10, "#95A5A6", panel, true);
    baslik->setContentsMargins(0, 2, 0, 0);
    duzen->addWidget(baslik, 0, Qt::AlignHCenter);
    // The box and its label take what the panel gives them and ask for nothing: an
    // image in them never widens the pane or keeps the window from shrinking.
    _onizleme_kutu = new QFrame(panel);
    _onizleme_kutu->setStyleSheet(QStringLiteral("background: transparent;"));
    _onizleme_kutu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* kutu = new QVBoxLayout(_onizleme_kutu);
    kutu->setContentsMargins(0, 0, 0, 0);
    _ayir_onizleme_lbl = etiket(QStringLiteral("Bir sayfaya tıklayın"), 13, "#BDC3C7", _onizleme_kutu);
    _ayir_onizleme_lbl->setAlignment(Qt::AlignCenter);
    _ayir_onizleme_lbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    kutu->addWidget(_ayir_onizleme_lbl);
    _ayir_onizleme_lbl->installEventFilter(this);   // a double click opens the preview window
    duzen->addWidget(_onizleme_kutu, 1);
    // A new size of the panel renders the previewed page again at it.
    panel->installEventFilter(this);
    return panel;
}

void AyirSayfasi::showEvent(QShowEvent* olay)
{
    ModSayfasi::showEvent(olay);
    _ayir_tuval->setFocus(Qt::OtherFocusReason);
}

// --- loading -------------------------------------------------------------------

void AyirSayfasi::birakilanlari_al(const std::vector<fs::path>& alinanlar)
{
    yukleme_baslat(alinanlar);
}

void AyirSayfasi::_ayir_pdf_sec()
{
    std::vector<fs::path> secilenler = evrak_sec(kabuk_);
    if (!secilenler.empty())
        yukleme_baslat(std::move(secilenler));
}

void AyirSayfasi::yukleme_baslat(std::vector<fs::path> dosyalar)
{
    renkli_yaz(_ayir_durum, QStringLiteral("⏳ Yükleniyor..."), GRI50);
    is_baslat("Sayfa havuzuna yükleme", kabuk_.is_baglami(),
              [sayfa = QPointer<AyirSayfasi>(this), durum = QPointer<QLabel>(_ayir_durum),
               bar = QPointer<QProgressBar>(_ayir_progress), servis = _servis,
               dosyalar = std::move(dosyalar), yukleme = ++yukleme_sayaci_](const IsBaglami& is) {
                  _ayir_sayfalari_cikar(is, sayfa, durum, bar, servis, dosyalar, yukleme);
              });
}

void AyirSayfasi::notlari_goster(const QStringList& notlar)
{
    if (!notlar.isEmpty())
        kabuk_.toast(QStringLiteral("⚠ ") + notlar.join(QLatin1Char('\n')), RENK.uyari);
}

void AyirSayfasi::_ayir_sayfalari_cikar(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QLabel> durum,
                                        QPointer<QProgressBar> bar, std::shared_ptr<KucukResimServisi> servis,
                                        const std::vector<fs::path>& dosyalar, std::uint64_t yukleme)
{
    const double toplam = static_cast<double>(dosyalar.size());
    Basarisizlar basarisizlar;
    QStringList notlar;
    bool eklendi = false;
    for (std::size_t d = 0; d < dosyalar.size(); ++d) {
        if (is.durmali())
            return;   // the window is closing: nobody is left to show the result
        const QString isim = qyol(dosyalar[d].filename());
        try {
            _durum_asama(is.ui, durum, QStringLiteral("⏳ ") + kes(isim, 28) + QStringLiteral(" çevriliyor…"));
            const fs::path pdf = is.pdf_yap(dosyalar[d]);
            // One block per file: its pages stay together whatever else is loading.
            std::vector<SayfaKaydi> kayitlar = sayfa_kayitlari(pdf, isim.toStdString(), servis->sayfa_olculeri(pdf));
            if (const std::optional<std::string> notu = donusum_notu(pdf))
                notlar.push_back(isim + QStringLiteral(": ") + QString::fromStdString(*notu));
            // A page of a photo can be straightened later from the photo itself.
            std::optional<fs::path> resim;
            if (tur_bul(dosyalar[d]) == DosyaTuru::resim)
                resim = dosyalar[d];
            is.ui([sayfa, kayitlar = std::move(kayitlar), ilk = !eklendi, yukleme, pdf, resim] {
                if (!sayfa)
                    return;
                if (resim)
                    sayfa->_ayir_resim_kaynaklari[pdf] = *resim;
                const int once = static_cast<int>(sayfa->_ayir_verileri.size());
                // Undone as one step with the load's other files.
                std::vector<std::string> yeni;
                for (const SayfaKaydi& r : kayitlar)
                    yeni.push_back(r.id);
                sayfa->gecmise_yaz_adim({sayfa->_ayir_verileri, std::move(yeni), sayfa->_ayir_onizleme_id, {}, false,
                                         yukleme});
                sayfa->_ayir_verileri.insert(sayfa->_ayir_verileri.end(), kayitlar.begin(), kayitlar.end());
                sayfa->_ayir_ciz();
                // The first pages a load adds come into view; its later files follow them.
                if (ilk)
                    sayfa->gorunur_yap(once, once);
            });
            eklendi = true;
        } catch (...) {
            basarisizlar.push_back({isim, _hata_metni(isim, std::current_exception())});
        }
        _progress(is.ui, bar, static_cast<double>(d + 1) / toplam);
    }
    _progress(is.ui, bar, std::nullopt);
    // Counted when it runs: the pages of earlier and concurrent loads are included.
    is.ui([sayfa, basarisizlar, notlar] {
        if (!sayfa)
            return;
        sayfa->kabuk_._yukleme_sonucu_goster(
            sayfa->_ayir_durum, QStringLiteral("✔ %1 sayfa yüklendi").arg(sayfa->_ayir_verileri.size()), basarisizlar);
        sayfa->notlari_goster(notlar);
    });
}

// --- the pool ------------------------------------------------------------------

void AyirSayfasi::_ayir_temizle()
{
    // Undoable: the step takes the records and the cache's thumbnails as they are
    // (moved, not copied), so Ctrl+Z brings the pool back with its pictures.
    const bool vardi = !_ayir_verileri.empty();
    if (vardi) {
        std::vector<std::string> hepsi;
        for (const SayfaKaydi& r : _ayir_verileri)
            hepsi.push_back(r.id);
        std::vector<SaklananResim> resimler = resimleri_sakla(hepsi);
        gecmise_yaz_adim({_ayir_verileri, std::move(hepsi), _ayir_onizleme_id, std::move(resimler), true});
    }
    _ayir_verileri.clear();
    _ayir_secili.clear();
    kartlari_sil();
    if (_ayir_bos_id) {
        delete _ayir_bos_id;
        _ayir_bos_id = nullptr;
    }
    _ayir_thumb.temizle();
    _ayir_bekleyen->temizle();
    ++nesil_;
    _servis->temizle();
    _ayir_capa.reset();
    _ayir_odak_id.reset();
    onizlemeyi_bosalt();
    _ayir_durum->clear();
    if (vardi)
        durum_bildir(QStringLiteral("🗑 Havuz temizlendi · Ctrl+Z geri getirir"));
    _ayir_ciz();
}

std::pair<std::optional<int>, SayfaKaydi*> AyirSayfasi::_ayir_veri_bul(const std::string& vid)
{
    const std::optional<int> i = veri_bul(_ayir_verileri, vid);
    if (!i)
        return {std::nullopt, nullptr};
    return {i, &_ayir_verileri[static_cast<std::size_t>(*i)]};
}

std::vector<SayfaKaydi*> AyirSayfasi::_ayir_hedefler(std::optional<int> idx)
{
    std::vector<SayfaKaydi*> sonuc;
    for (int i : hedefler(_ayir_verileri, idx, _ayir_secili,
                          _ayir_onizleme_hedef ? _ayir_onizleme_id : std::nullopt))
        sonuc.push_back(&_ayir_verileri[static_cast<std::size_t>(i)]);
    return sonuc;
}

void AyirSayfasi::_sutun_degistir(const QString& deger)
{
    bool tamam = false;
    const double sayi = QLocale::c().toDouble(deger.trimmed(), &tamam);
    if (!tamam || !std::isfinite(sayi))
        return;
    _sutun_degistir(static_cast<int>(std::clamp(std::trunc(sayi), -1e6, 1e6)));
}

void AyirSayfasi::_sutun_degistir(int deger)
{
    deger = std::clamp(deger, AYIR_SUTUN_MIN, AYIR_SUTUN_MAKS);
    if (deger == _ayir_sutun_sayisi)
        return;
    // The page first in view stays in view, at the top.
    if (!sabit_ilk_ && !_ayir_verileri.empty())
        sabit_ilk_ = ilk_gorunen(izgara_, _ayir_tuval->verticalScrollBar()->value());
    _ayir_sutun_sayisi = deger;
    kabuk_.ayarlar()._ayar_yaz(SUTUN_AYARI, deger);
    if (QAbstractButton* d = _sutun_secici->button(deger); d && !d->isChecked())
        d->setChecked(true);
    kartlari_sil();
    _ayir_bekleyen->temizle();
    // The cache stays: going back to this column count finds its thumbnails.
    _ayir_ciz_gecikmeli(80);
}

// --- geometry ------------------------------------------------------------------

int AyirSayfasi::_ayir_olcu_hesapla()
{
    izgara_ = izgara_hesapla(_ayir_tuval->viewport()->width(), _ayir_sutun_sayisi,
                             static_cast<int>(_ayir_verileri.size()));
    _ayir_hucre = {izgara_.hw, izgara_.hh};
    _ayir_tuval->scene()->setSceneRect(0, 0, izgara_.W, izgara_.H());
    return izgara_.H();
}

HucreKonumu AyirSayfasi::_ayir_hucre_konum(int idx) const
{
    return hucre_konum(izgara_, idx);
}

std::optional<int> AyirSayfasi::_ayir_indeks_bul(double x, double y) const
{
    return indeks_bul(izgara_, x, y);
}

int AyirSayfasi::_ayir_arasi_bul(double x, double y) const
{
    return arasi_bul(izgara_, x, y);
}

AraCizgisi AyirSayfasi::_ayir_cizgi_konum(int gap) const
{
    return cizgi_konum(izgara_, gap);
}

// --- scrolling -----------------------------------------------------------------

void AyirSayfasi::_ayir_yview(int deger)
{
    _ayir_tuval->verticalScrollBar()->setValue(deger);
    _ayir_ciz_gecikmeli();
}

void AyirSayfasi::_ayir_teker(QWheelEvent* olay)
{
    // One notch of the wheel (120 in Qt's units) moves one row; the finer steps of
    // a touchpad add up until they make one.
    teker_birikimi_ += olay->angleDelta().y();
    const int satir = teker_birikimi_ / 120;
    if (satir == 0)
        return;
    teker_birikimi_ -= satir * 120;
    QScrollBar* ic = _ayir_tuval->verticalScrollBar();
    ic->setValue(ic->value() - satir * (izgara_.hh + AYIR_BOSLUK));
    _ayir_ciz_gecikmeli();
}

void AyirSayfasi::_ayir_ctrl_teker(QWheelEvent* olay)
{
    // Turned away from the user: fewer, larger pages.
    _sutun_degistir(_ayir_sutun_sayisi + (olay->angleDelta().y() > 0 ? -1 : 1));
}

} // namespace nurvela
