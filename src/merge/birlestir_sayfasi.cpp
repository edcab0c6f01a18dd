/*
 * Runs the merge page: files come in by dialog or drop, a job turns them into PDFs, and a second
 * job joins the listed PDFs into the chosen target. The vector of entries is the one source of
 * truth, and the visible rows are rebuilt from it after a change. The list and widgets are touched
 * on the UI thread; jobs post closures there through `is.ui` and check their QPointers first,
 * since the page may be gone by then. The merge works on a copy of the list taken when it starts.
 */
#include "merge/birlestir_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/hata_metni.hpp"
#include "app/kabul.hpp"
#include "app/stil.hpp"
#include "merge/birlestirme.hpp"
#include "merge/birlestir_satiri.hpp"
#include "pdf/belge.hpp"
#include "pdf/onarim.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

QPushButton* dolgulu_dugme(const QString& metin, const char* renk, QWidget* ust)
{
    auto* d = new QPushButton(metin, ust);
    d->setStyleSheet(dolgulu_dugme_stili(QString::fromUtf8(renk)));
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

} // namespace

BirlestirSayfasi::BirlestirSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _birlestir_sayfasini_diz();
}

// Called once, from the constructor; the label, bar, scroll area and row layout it creates are
// used without null checks by the methods below.
void BirlestirSayfasi::_birlestir_sayfasini_diz()
{
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    // Row 0: add, clear, status; the progress bar joins the row when a merge shows it.
    auto* ust_cubuk = new QWidget(this);
    auto* ust_satir = new QHBoxLayout(ust_cubuk);
    ust_satir->setContentsMargins(0, 0, 0, 8);
    ust_satir->setSpacing(0);
    auto* ekle = dolgulu_dugme(QStringLiteral("📄 Evrak Ekle"), RENK.birlestir, ust_cubuk);
    connect(ekle, &QPushButton::clicked, this, [this] { _birlestir_sec(); });
    auto* temizle = dolgulu_dugme(QStringLiteral("Listeyi Temizle"), RENK.notr, ust_cubuk);
    connect(temizle, &QPushButton::clicked, this, [this] { _birlestir_temizle(); });
    _birlestir_durum = new QLabel(ust_cubuk);
    _birlestir_durum->setTextFormat(Qt::PlainText);   // stage texts carry file names
    _birlestir_durum->setFont(yazi_tipi(13, true));
    // Hidden and in no layout: the first _progress places it after the status.
    _birlestir_progress = new QProgressBar(ust_cubuk);
    _birlestir_progress->setFixedWidth(160);
    _birlestir_progress->setTextVisible(false);
    _birlestir_progress->setValue(0);
    _birlestir_progress->setStyleSheet(ilerleme_cubugu_stili(RENK.birlestir));
    _birlestir_progress->hide();
    ust_satir->addWidget(ekle);
    ust_satir->addSpacing(8);
    ust_satir->addWidget(temizle);
    ust_satir->addSpacing(16);
    ust_satir->addWidget(_birlestir_durum);
    // The stretch keeps the buttons and the status together at the left.
    ust_satir->addStretch(1);
    duzen->addWidget(ust_cubuk);

    // Row 1: the list, under its caption, taking the extra height.
    auto* liste_cercevesi = new QFrame(this);
    liste_cercevesi->setObjectName(QStringLiteral("birlestirListeCercevesi"));
    liste_cercevesi->setStyleSheet(QStringLiteral(
        "#birlestirListeCercevesi { background: white; border: 1px solid %1; border-radius: 6px; }")
                                       .arg(QString::fromUtf8(RENK.havuz_bc)));
    auto* liste_duzeni = new QVBoxLayout(liste_cercevesi);
    liste_duzeni->setContentsMargins(1, 6, 1, 1);
    auto* baslik = new QLabel(QStringLiteral("Birleştirilecek Evraklar (sıralama: ↑ ↓ butonları)"), liste_cercevesi);
    baslik->setAlignment(Qt::AlignHCenter);
    baslik->setFont(yazi_tipi(13, true));
    liste_duzeni->addWidget(baslik);
    _birlestir_liste = new QScrollArea(liste_cercevesi);
    // Lets the content widget follow the width of the viewport, so the rows fill the list.
    _birlestir_liste->setWidgetResizable(true);
    _birlestir_liste->setFrameShape(QFrame::NoFrame);
    auto* icerik = new QWidget;
    beyaz_zemin(icerik);
    satirlar_ = new QVBoxLayout(icerik);
    satirlar_->setContentsMargins(4, 3, 4, 3);
    satirlar_->setSpacing(6);
    // This stretch stays the last item for good: it holds the rows at the top, and
    // _birlestir_listeyi_ciz counts on it being there.
    satirlar_->addStretch(1);
    // The scroll area takes ownership of `icerik`, which was made without a parent. The layout
    // must already be set on it, as it is here, or the content would not show.
    _birlestir_liste->setWidget(icerik);
    liste_duzeni->addWidget(_birlestir_liste);
    duzen->addWidget(liste_cercevesi, 1);
    duzen->addSpacing(10);

    // Row 2: the merge button across the page.
    auto* isle = dolgulu_dugme(QStringLiteral("💾 Tümünü Birleştir && Kaydet"), RENK.basari, this);
    isle->setFixedHeight(44);
    // setStyleSheet replaces the whole sheet, so the font rule is appended to the existing one to
    // keep the fill colour.
    isle->setStyleSheet(isle->styleSheet() + QStringLiteral(" QPushButton { font-size: 14px; font-weight: bold; }"));
    connect(isle, &QPushButton::clicked, this, [this] { _birlestir_isle(); });
    duzen->addWidget(isle);
}

void BirlestirSayfasi::birakilanlari_al(const std::vector<fs::path>& alinanlar)
{
    ekleme_baslat(alinanlar);
}

void BirlestirSayfasi::_birlestir_sec()
{
    std::vector<fs::path> secilenler = evrak_sec(kabuk_);
    // An empty choice starts no job and leaves the status text as it was.
    if (!secilenler.empty())
        ekleme_baslat(std::move(secilenler));
}

void BirlestirSayfasi::ekleme_baslat(std::vector<fs::path> dosyalar)
{
    renkli_yaz(_birlestir_durum, QStringLiteral("⏳ Dönüştürülüyor..."), GRI50);
    // The job gets its own list of paths and guarded handles instead of `this`, so it can outlive
    // the page.
    is_baslat("Birleştirme listesine ekleme", kabuk_.is_baglami(),
              [sayfa = QPointer<BirlestirSayfasi>(this), durum = QPointer<QLabel>(_birlestir_durum),
               dosyalar = std::move(dosyalar)](const IsBaglami& is) {
                  _birlestir_ekle_thread(is, sayfa, durum, dosyalar);
              });
}

// Converts the files one after another off the UI thread. A file that fails is noted and the loop
// goes on, so one bad file does not cost the others.
void BirlestirSayfasi::_birlestir_ekle_thread(const IsBaglami& is, QPointer<BirlestirSayfasi> sayfa,
                                              QPointer<QLabel> durum, const std::vector<fs::path>& dosyalar)
{
    Basarisizlar basarisizlar;
    for (const fs::path& yol : dosyalar) {
        if (is.durmali())
            return;   // the window is closing: nobody is left to show the result
        const QString isim = qyol(yol.filename());
        try {
            _durum_asama(is.ui, durum, QStringLiteral("⏳ ") + kes(isim, 28) + QStringLiteral(" çevriliyor…"));
            BirlesimKaydi kayit{isim, is.pdf_yap(yol), 0};
            // Opening the result gives the page count and also tests it: if this throws, the entry
            // is never posted and the file goes to the failures.
            kayit.sayfa_sayisi = pdf::dogrulayarak_ac(kayit.pdf_yolu).sayfa_sayisi();
            // `kayit` is captured by value because the loop's own copy is gone by the time the
            // closure runs.
            is.ui([sayfa, kayit] {
                if (sayfa)
                    sayfa->_birlestir_dosyalar.push_back(kayit);
            });
        } catch (...) {
            // The text is made here, while the exception is still being handled; current_exception
            // also covers types outside std::exception.
            basarisizlar.push_back({isim, _hata_metni(isim, std::current_exception())});
        }
    }
    // Counted when it runs, so entries of earlier and concurrent jobs are included.
    is.ui([sayfa, basarisizlar] {
        if (!sayfa)
            return;
        sayfa->_birlestir_listeyi_ciz();
        long long sayfa_toplami = 0;
        for (const BirlesimKaydi& k : sayfa->_birlestir_dosyalar)
            sayfa_toplami += k.sayfa_sayisi;
        // Two entries of 3 and 5 pages give "✔ 2 evrak — toplam 8 sayfa".
        const QString metin = QStringLiteral("✔ %1 evrak — toplam %2 sayfa")
                                  .arg(sayfa->_birlestir_dosyalar.size())
                                  .arg(sayfa_toplami);
        sayfa->kabuk_._yukleme_sonucu_goster(sayfa->_birlestir_durum, metin, basarisizlar);
    });
}

// Throws away the rows and builds them anew, because each row's closures hold its index. After a
// move or removal the old indexes would point at the wrong entries, so a change of order or length
// must end in a call to this.
void BirlestirSayfasi::_birlestir_listeyi_ciz()
{
    // Stops at one item, the closing stretch.
    while (satirlar_->count() > 1) {
        // A row may be the sender of the click that brought us here: let Qt
        // delete it once the click is over.
        QLayoutItem* oge = satirlar_->takeAt(0);
        // deleteLater waits for the event loop, so the old row is hidden now to keep it from
        // showing beside the new ones.
        oge->widget()->hide();
        oge->widget()->deleteLater();
        // takeAt hands over the layout item; deleting it leaves the widget itself alone.
        delete oge;
    }
    for (int i = 0; i < static_cast<int>(_birlestir_dosyalar.size()); ++i) {
        BirlestirSatiri::Eylemler eylemler{
            .yukari = [this, i] { _birlestir_yer_degistir(i, -1); },
            .asagi = [this, i] { _birlestir_yer_degistir(i, +1); },
            .sil = [this, i] { _birlestir_sil(i); },
        };
        const BirlesimKaydi& k = _birlestir_dosyalar[i];
        // Inserting at `i` keeps the rows in list order and before the stretch; the layout gives
        // the row its parent.
        satirlar_->insertWidget(i, new BirlestirSatiri(i, k.orijinal_isim, k.sayfa_sayisi, std::move(eylemler)));
    }
}

void BirlestirSayfasi::_birlestir_yer_degistir(int idx, int yon)
{
    const int hedef = idx + yon;
    const int n = static_cast<int>(_birlestir_dosyalar.size());
    // Covers the arrows at both ends: with three entries, ↑ on index 0 gives -1 and ↓ on index 2
    // gives 3, and both do nothing.
    if (idx < 0 || idx >= n || hedef < 0 || hedef >= n)
        return;
    std::swap(_birlestir_dosyalar[idx], _birlestir_dosyalar[hedef]);
    _birlestir_listeyi_ciz();
}

void BirlestirSayfasi::_birlestir_sil(int idx)
{
    // erase with an iterator past the end is undefined, so the index is checked first.
    if (idx < 0 || idx >= static_cast<int>(_birlestir_dosyalar.size()))
        return;
    _birlestir_dosyalar.erase(_birlestir_dosyalar.begin() + idx);
    _birlestir_listeyi_ciz();
}

// A merge already running is not affected, as it works on its own copy.
void BirlestirSayfasi::_birlestir_temizle()
{
    _birlestir_dosyalar.clear();
    _birlestir_listeyi_ciz();
    _birlestir_durum->clear();
}

void BirlestirSayfasi::_birlestir_isle()
{
    // Checked before the save dialog opens; it also means the job has at least one input to divide
    // its progress by.
    if (_birlestir_dosyalar.empty()) {
        kabuk_.toast(QStringLiteral("Liste boş!"), RENK.uyari);
        return;
    }
    const std::optional<fs::path> hedef = pdf_kayit_yeri_sec(
        kabuk_, QStringLiteral("Birleştirilen Evrakları Kaydet"), QStringLiteral("Toplu_Birlesim.pdf"));
    if (!hedef)
        return;
    renkli_yaz(_birlestir_durum, QStringLiteral("⏳ Birleştiriliyor..."), GRI50);
    // `kopya` fixes the order and content at this moment, so the user may go on editing the list
    // while the merge runs.
    is_baslat("Birleştirme", kabuk_.is_baglami(),
              [sayfa = QPointer<BirlestirSayfasi>(this), durum = QPointer<QLabel>(_birlestir_durum),
               bar = QPointer<QProgressBar>(_birlestir_progress), hedef = *hedef,
               kopya = _birlestir_dosyalar](const IsBaglami& is) {
                  _birlestir_isle_thread(is, sayfa, durum, bar, hedef, kopya);
              });
}

void BirlestirSayfasi::_birlestir_isle_thread(const IsBaglami& is, QPointer<BirlestirSayfasi> sayfa,
                                              QPointer<QLabel> durum, QPointer<QProgressBar> bar, const fs::path& hedef,
                                              const std::vector<BirlesimKaydi>& kopya)
{
    std::vector<BirlestirmeGirdisi> girdiler;
    // toStdString gives UTF-8, as the `ad` field expects. `ac` stays unset, so pdfleri_birlestir
    // opens the PDF by its path.
    for (const BirlesimKaydi& k : kopya)
        girdiler.push_back({k.pdf_yolu, k.orijinal_isim.toStdString()});
    try {
        // Called on the job's thread after each input. The cast avoids integer division: 1 of 4
        // gives 0.25, not 0.
        pdfleri_birlestir(girdiler, hedef, [&](int yapilan, int toplam) {
            _progress(is.ui, bar, static_cast<double>(yapilan) / toplam);
        });
        is.ui([sayfa, durum] {
            if (sayfa)
                sayfa->kabuk_.toast();
            if (durum)
                renkli_yaz(durum, QStringLiteral("✔ Kaydedildi."), RENK.basari);
        });
    } catch (const std::exception& e) {
        // Built before posting, since `e` does not live beyond this handler while the closure runs
        // later.
        const QString mesaj = QStringLiteral("❌ Kaydedilemedi: ") + kes(QString::fromUtf8(e.what()), 60);
        is.ui([sayfa, mesaj] {
            if (sayfa)
                sayfa->kabuk_.toast(mesaj, RENK.tehlike);
        });
    }
    // Reached after success and after a caught failure alike, so the bar gets its closing call
    // without a fraction either way.
    _progress(is.ui, bar, std::nullopt);
}

} // namespace nurvela
