#include "organizer/ayir_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/hata_metni.hpp"
#include "app/kabul.hpp"
#include "app/stil.hpp"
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

QString kucuk_dugme_stili()
{
    return QStringLiteral("QPushButton { background: white; color: #2C3E50; border: 1px solid #CBD5E0;"
                          " border-radius: 8px; min-height: 26px; max-height: 26px; font-size: 12px; padding: 0 2px; }"
                          " QPushButton:hover { background: #EBF5FB; }");
}

QPushButton* dugme(const QString& metin, int genislik, const QString& stil, QWidget* ust)
{
    auto* d = new QPushButton(metin, ust);
    d->setFixedWidth(genislik);
    d->setStyleSheet(stil);
    d->setCursor(Qt::PointingHandCursor);
    return d;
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
    auto* ipucu = etiket(QStringLiteral("Tık = önizle  •  Çift tık = büyüt  •  Sürükle = taşı  •  Ctrl+G = numaraya "
                                        "taşı  •  Sağ tık = menü  •  Ctrl/Shift+tık = çoklu seçim  •  Delete = sil  "
                                        "•  Ctrl+tekerlek = yakınlaştır"),
                         11, "#95A5A6", sol_);
    ipucu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);   // cut at the right, never widening
    sol->addWidget(ipucu);
    sol->addSpacing(10);
    sol->addWidget(kaydet_satiri_yap(sol_));
    ayir_f_->addWidget(sol_, 0, 0);

    _ayir_sag = onizleme_paneli_yap(this);
    _onizleme_duzen_uygula();

    _ayir_onizleme_after.setSingleShot(true);
    connect(&_ayir_onizleme_after, &QTimer::timeout, this, [this] { _ayir_onizle(onizleme_sirasi_); });
    connect(&_ayir_ciz_after, &QTimer::timeout, this, [this] { _ayir_ciz_simdi(); });
    _ayir_ciz_after.setSingleShot(true);
    connect(&nobetci_, &QTimer::timeout, this, [this] { _ayir_nobetci(); });
    nobetci_.setSingleShot(true);
    nobetci_.start(AYIR_NOBET_MS);
    _ayir_ciz();
}

QWidget* AyirSayfasi::arac_cubugu_yap(QWidget* ust)
{
    auto* cubuk = new QWidget(ust);
    auto* satir = satir_kur(cubuk);

    const QString sik = QStringLiteral(" QPushButton { padding: 0 2px; font-size: 12px; }");
    auto* ekle = dugme(QStringLiteral("📄 Evrak Ekle"), 104, dolgulu_dugme_stili(RENK.ayir, 8) + sik, cubuk);
    connect(ekle, &QPushButton::clicked, this, [this] { _ayir_pdf_sec(); });
    auto* temizle = dugme(QStringLiteral("🗑 Havuzu Temizle"), 118, dolgulu_dugme_stili(RENK.notr, 8) + sik, cubuk);
    connect(temizle, &QPushButton::clicked, this, [this] { _ayir_temizle(); });
    satir->addWidget(ekle);
    satir->addSpacing(6);
    satir->addWidget(temizle);
    satir->addSpacing(6 + 8);

    _ayir_secim_lbl = etiket({}, 12, RENK.secili_bc, cubuk, true);
    _ayir_secim_lbl->setFixedWidth(64);
    satir->addWidget(_ayir_secim_lbl);
    satir->addSpacing(2);

    const struct {
        const char* metin;
        int genislik;
        std::function<void()> komut;
    } kucukler[] = {{"✕ Sil", 58, [this] { _ayir_sil(); }},
                    {"🔄 Döndür", 80, [this] { _ayir_dondur(); }},
                    {"⏮ Başa", 64, [this] { _ayir_tasi({.basa = true}); }},
                    {"⏭ Sona", 64, [this] { _ayir_tasi({.sona = true}); }},
                    {"☑ Tümü", 64, [this] { _ayir_tumunu_sec(); }},
                    {"Bırak", 54, [this] { _ayir_secim_temizle(); }}};
    for (const auto& k : kucukler) {
        satir->addSpacing(2);
        auto* d = dugme(QString::fromUtf8(k.metin), k.genislik, kucuk_dugme_stili(), cubuk);
        connect(d, &QPushButton::clicked, this, k.komut);
        satir->addWidget(d);
        satir->addSpacing(2);
    }

    satir->addSpacing(10);
    _onizleme_btn = dugme(_onizleme_acik ? QStringLiteral("👁 Önizleme") : QStringLiteral("👁 Önizleme (kapalı)"), 124,
                          kucuk_dugme_stili(), cubuk);
    connect(_onizleme_btn, &QPushButton::clicked, this, [this] { _onizleme_gizle_goster(); });
    satir->addWidget(_onizleme_btn);
    satir->addSpacing(2 + 8);

    // The status and, while a load runs, the progress bar share a box of fixed
    // room, so the columns do not move whatever the status says.
    auto* durum_kutusu = new QWidget(cubuk);
    durum_kutusu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    durum_kutusu->setMinimumWidth(160);
    auto* durum_satiri = satir_kur(durum_kutusu);
    _ayir_durum = new QLabel(durum_kutusu);
    _ayir_durum->setTextFormat(Qt::PlainText);   // stage texts carry file names
    _ayir_durum->setFont(yazi_tipi(12, true));
    _ayir_durum->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    durum_satiri->addWidget(_ayir_durum, 1);
    satir->addWidget(durum_kutusu, 1);
    satir->addSpacing(8);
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
        satir->addWidget(d, 1);
        return d;
    };
    connect(buyuk(QStringLiteral("💾 Tümünü Birleştir && Kaydet"), RENK.basari), &QPushButton::clicked, this,
            [this] { _ayir_birlestir_kaydet(); });
    connect(buyuk(QStringLiteral("📂 Ayrı Ayrı Kaydet"), RENK.ayir), &QPushButton::clicked, this,
            [this] { _ayir_ayri_kaydet(); });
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
    _onizleme_kutu = new QFrame(panel);
    _onizleme_kutu->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* kutu = new QVBoxLayout(_onizleme_kutu);
    kutu->setContentsMargins(0, 0, 0, 0);
    _ayir_onizleme_lbl = etiket(QStringLiteral("Bir sayfaya tıklayın"), 13, "#BDC3C7", _onizleme_kutu);
    _ayir_onizleme_lbl->setAlignment(Qt::AlignCenter);
    kutu->addWidget(_ayir_onizleme_lbl);
    _ayir_onizleme_lbl->installEventFilter(this);   // a double click opens the preview window
    duzen->addWidget(_onizleme_kutu, 1, Qt::AlignHCenter | Qt::AlignTop);
    // The box follows the panel only through _onizleme_kutu_boyutla, so an image
    // in it never widens the pane.
    panel->installEventFilter(this);
    return panel;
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
               dosyalar = std::move(dosyalar)](const IsBaglami& is) {
                  _ayir_sayfalari_cikar(is, sayfa, durum, bar, servis, dosyalar);
              });
}

void AyirSayfasi::_ayir_sayfalari_cikar(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QLabel> durum,
                                        QPointer<QProgressBar> bar, std::shared_ptr<KucukResimServisi> servis,
                                        const std::vector<fs::path>& dosyalar)
{
    const double toplam = static_cast<double>(dosyalar.size());
    Basarisizlar basarisizlar;
    for (std::size_t d = 0; d < dosyalar.size(); ++d) {
        if (is.durmali())
            return;   // the window is closing: nobody is left to show the result
        const QString isim = qyol(dosyalar[d].filename());
        try {
            _durum_asama(is.ui, durum, QStringLiteral("⏳ ") + kes(isim, 28) + QStringLiteral(" çevriliyor…"));
            const fs::path pdf = is.pdf_yap(dosyalar[d]);
            // One block per file: its pages stay together whatever else is loading.
            std::vector<SayfaKaydi> kayitlar = sayfa_kayitlari(pdf, isim.toStdString(), servis->sayfa_olculeri(pdf));
            is.ui([sayfa, kayitlar = std::move(kayitlar)] {
                if (!sayfa)
                    return;
                sayfa->_ayir_verileri.insert(sayfa->_ayir_verileri.end(), kayitlar.begin(), kayitlar.end());
                sayfa->_ayir_gecmis.temizle();   // a load is not undone
                sayfa->_ayir_ciz();
            });
        } catch (...) {
            basarisizlar.push_back({isim, _hata_metni(isim, std::current_exception())});
        }
        _progress(is.ui, bar, static_cast<double>(d + 1) / toplam);
    }
    _progress(is.ui, bar, std::nullopt);
    // Counted when it runs: the pages of earlier and concurrent loads are included.
    is.ui([sayfa, basarisizlar] {
        if (!sayfa)
            return;
        sayfa->kabuk_._yukleme_sonucu_goster(
            sayfa->_ayir_durum, QStringLiteral("✔ %1 sayfa yüklendi").arg(sayfa->_ayir_verileri.size()), basarisizlar);
    });
}

// --- the pool ------------------------------------------------------------------

void AyirSayfasi::_ayir_temizle()
{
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
    onizlemeyi_bosalt();
    _ayir_gecmis.temizle();
    _ayir_durum->clear();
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
    for (int i : hedefler(_ayir_verileri, idx, _ayir_secili, _ayir_onizleme_id))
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
    _ayir_sutun_sayisi = deger;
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
    // Only the sign counts: one step of 3 units per wheel event.
    QScrollBar* ic = _ayir_tuval->verticalScrollBar();
    ic->setValue(ic->value() + (olay->angleDelta().y() > 0 ? -3 : 3) * AYIR_KAYDIRMA);
    _ayir_ciz_gecikmeli();
}

void AyirSayfasi::_ayir_ctrl_teker(QWheelEvent* olay)
{
    // Turned away from the user: fewer, larger pages.
    _sutun_degistir(_ayir_sutun_sayisi + (olay->angleDelta().y() > 0 ? -1 : 1));
}

} // namespace nurvela
