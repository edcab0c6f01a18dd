// The "Düzenle & Ayır" page on the stand-in shell: loading, the layout's texts,
// the column count and the wheel, and the virtualized drawing with its cache.

#include "ayir_ortami.hpp"

#include "app/baslangic.hpp"
#include "app/sarilan_etiket.hpp"
#include "organizer/ayir_sayfasi.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/bos_sayfa.hpp"
#include "pdf/ciz.hpp"
#include "organizer/kabul_metni.hpp"
#include "organizer/onizleme_penceresi.hpp"
#include "organizer/taban_adi_penceresi.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QThread>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QButtonGroup>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

int render_gunlugu()
{
    const std::string g = dosya_oku(baslangic().HATA_GUNLUGU);
    int n = 0;
    for (std::size_t i = g.find("|  Render: "); i != std::string::npos; i = g.find("|  Render: ", i + 1))
        ++n;
    return n;
}

void teker(QWidget* w, int delta, Qt::KeyboardModifiers tuslar)
{
    const QPointF yer(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent olay(yer, w->mapToGlobal(yer), QPoint(), QPoint(0, delta), Qt::NoButton, tuslar, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(w, &olay);
}

} // namespace

TEST(AyirSayfasi, KabulMetniTablolardanSatirSatir)
{
    EXPECT_EQ(desteklenen_dosya_metni(uzanti_tablolari(true)),
              QStringLiteral("  PDF    · pdf\n"
                             "  Resim  · jpg jpeg jfif png bmp gif tif tiff webp heic\n"
                             "  Word   · docx doc rtf odt\n"
                             "  Sunum  · pptx ppt odp\n"
                             "  Metin  · txt"));
    EXPECT_EQ(desteklenen_dosya_metni(uzanti_tablolari(false)), QStringLiteral("  PDF    · pdf"));
}

TEST(AyirSayfasi, DuzenMetinleriVeBosHavuzYazisi)
{
    Ortam o;
    QStringList dugmeler;
    for (QPushButton* d : o.sayfa->findChildren<QPushButton*>())
        if (!d->group())
            dugmeler << d->text();
    EXPECT_EQ(dugmeler, (QStringList{"📄 Evrak Ekle", "🗑 Havuzu Temizle", "✕ Sil", "🔄 Döndür", "⏮ Başa", "⏭ Sona",
                                     "☑ Tümü", "Bırak", "👁 Önizleme", "💾 Tümünü Birleştir && Kaydet",
                                     "📂 Ayrı Ayrı Kaydet", "☑ Seçilenleri Kaydet"}));
    QStringList sutunlar;
    for (QAbstractButton* d : o.sayfa->_sutun_secici->buttons())
        sutunlar << d->text() + (d->isChecked() ? "*" : "");
    EXPECT_EQ(sutunlar, (QStringList{"2", "3", "4*", "5", "6", "7", "8"}));
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Bir sayfaya tıklayın");

    // The hint line breaks between its items only, at every width an item fits in:
    // never inside "Ctrl+Z" or after the "/" of "Ctrl/Shift+tık".
    auto* ipucu = o.sayfa->findChild<SarilanEtiket*>(QStringLiteral("ayir_ipucu"));
    ASSERT_NE(ipucu, nullptr);
    const QString metin = ipucu->text();
    int en_genis = 0;
    for (const QString& oge : metin.split(QStringLiteral("  •  ")))
        en_genis = std::max(en_genis, ipucu->fontMetrics().horizontalAdvance(oge) + 2);
    int kirilan = 0;   // widths at which the line does break
    QString bozuk;     // the first line that starts inside an item
    for (int en = en_genis; en <= 1400 && bozuk.isEmpty(); en += 3) {
        int bas = 0;
        const QStringList satirlar = ipucu->satirlar(en);
        kirilan += satirlar.size() > 1;
        for (const QString& satir : satirlar) {
            if (bas > 0 && metin[bas - 1] != QLatin1Char(' ') && bozuk.isEmpty())
                bozuk = QStringLiteral("%1 px: %2").arg(en).arg(satir);
            bas += static_cast<int>(satir.size());
        }
    }
    EXPECT_EQ(bozuk, QString());
    EXPECT_GT(kirilan, 0);

    // The tool bar keeps its buttons: at 1400 px the pane gives way to it.
    EXPECT_GE(o.sayfa->_ayir_tuval->parentWidget()->parentWidget()->width(),
              o.sayfa->findChild<QPushButton*>()->parentWidget()->minimumSizeHint().width());
    EXPECT_GE(o.sayfa->_ayir_sag->width(), ONIZLEME_MIN_PX);
    // On a wide window the pane takes two fifths of the page.
    o.kabuk.pencere()->resize(1920, 1000);
    ASSERT_TRUE(bekle([&] { return o.sayfa->width() == 1920; }));
    EXPECT_NEAR(o.sayfa->_ayir_sag->width(), (o.sayfa->width() - 10) * 2 / 5, 3);

    // One empty-pool text, however often an empty pool is drawn, and no cells.
    o.sayfa->_ayir_ciz();
    o.sayfa->_ayir_ciz();
    ASSERT_NE(o.sayfa->_ayir_bos_id, nullptr);
    EXPECT_EQ(o.sahne()->items().size(), 1);
    EXPECT_TRUE(o.sayfa->_ayir_bos_id->text().startsWith("Havuz boş.\n\n📄 Evrak Ekle düğmesini kullanın"));
    EXPECT_TRUE(o.sayfa->_ayir_bos_id->text().contains("Kabul edilen dosyalar:\n" + desteklenen_dosya_metni()));
    EXPECT_EQ(o.sayfa->_ayir_bos_id->pos(), QPointF(20, 24));
}

TEST(AyirSayfasi, UcDosyadanIkincisiBozuksaBirinciVeUcuncuEklenirBirHataRaporlanir)
{
    Ortam o;
    dosya_yaz(o.k / "bozuk.pdf", "%PDF-1.4 bu bir PDF degil");
    o.yukle({o.pdf("bir.pdf", 2), o.k / "bozuk.pdf", o.pdf("uc.pdf", 3)});
    std::vector<std::pair<std::string, int>> sayfalar;
    for (const SayfaKaydi& r : o.sayfa->_ayir_verileri)
        sayfalar.emplace_back(r.dosya_adi, r.page_index);
    EXPECT_EQ(sayfalar, (std::vector<std::pair<std::string, int>>{
                            {"bir.pdf", 0}, {"bir.pdf", 1}, {"uc.pdf", 0}, {"uc.pdf", 1}, {"uc.pdf", 2}}));
    ASSERT_EQ(o.kabuk.hata_pencereleri.size(), 1u);
    ASSERT_EQ(o.kabuk.hata_pencereleri[0].size(), 1u);
    EXPECT_EQ(o.kabuk.hata_pencereleri[0][0].isim, "bozuk.pdf");
    EXPECT_TRUE(o.sayfa->_ayir_durum->text().contains("5 sayfa yüklendi")) << o.sayfa->_ayir_durum->text().toStdString();
    EXPECT_TRUE(o.sayfa->_ayir_progress->isHidden());

    // The same file again: the same pages under new ids, and the whole pool counted.
    o.yukle({o.k / "bir.pdf"});
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "✔ 7 sayfa yüklendi");
    const auto& v = o.sayfa->_ayir_verileri;
    EXPECT_EQ(v[5].path, v[0].path);
    EXPECT_EQ(v[5].page_index, v[0].page_index);
    EXPECT_NE(v[5].id, v[0].id);
    const auto [yer, kayit] = o.sayfa->_ayir_veri_bul(v[6].id);
    EXPECT_EQ(yer, 6);
    EXPECT_EQ(kayit, &v[6]);
    EXPECT_EQ(o.sayfa->_ayir_veri_bul("yok").first, std::nullopt);
}

TEST(AyirSayfasi, AyniAndaIkiYuklemeHerDosyaninSayfalariniBirAradaTutar)
{
    Ortam o;
    std::vector<fs::path> a, b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(o.pdf("a" + std::to_string(i) + ".pdf", 30));
        b.push_back(o.pdf("b" + std::to_string(i) + ".pdf", 30));
    }
    o.sayfa->birakilanlari_al(a);
    o.sayfa->birakilanlari_al(b);
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_verileri.size() == 240; }));
    // Each file's 30 pages in one block, in page order; each load's files in its order.
    std::vector<std::string> sira;
    for (std::size_t i = 0; i < 240; i += 30) {
        for (std::size_t j = 0; j < 30; ++j) {
            EXPECT_EQ(o.sayfa->_ayir_verileri[i + j].dosya_adi, o.sayfa->_ayir_verileri[i].dosya_adi);
            EXPECT_EQ(o.sayfa->_ayir_verileri[i + j].page_index, static_cast<int>(j));
        }
        sira.push_back(o.sayfa->_ayir_verileri[i].dosya_adi);
    }
    std::vector<std::string> a_sira, b_sira;
    for (const std::string& ad : sira)
        (ad[0] == 'a' ? a_sira : b_sira).push_back(ad);
    EXPECT_EQ(a_sira, (std::vector<std::string>{"a0.pdf", "a1.pdf", "a2.pdf", "a3.pdf"}));
    EXPECT_EQ(b_sira, (std::vector<std::string>{"b0.pdf", "b1.pdf", "b2.pdf", "b3.pdf"}));
}

TEST(AyirSayfasi, SutunSayisiSeciciVeCtrlTekerlek)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 60)});
    QWidget* vp = o.sayfa->_ayir_tuval->viewport();
    o.kaydir(300);
    const int kaydirma = o.sayfa->_ayir_kaydirma->value();
    ASSERT_GT(kaydirma, 0);

    // Away from the user: fewer columns; the page first in view stays in view, at the top.
    const int ilk = ilk_gorunen(izgara_hesapla(vp->width(), 4, 60), kaydirma);
    teker(vp, 120, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_sutun_sayisi, 3);
    EXPECT_EQ(o.sayfa->_sutun_secici->checkedButton()->text(), "3");
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_hucre.first == izgara_hesapla(vp->width(), 3, 60).hw; }));
    EXPECT_EQ(o.sayfa->_ayir_kaydirma->value(), satir_ustu(izgara_hesapla(vp->width(), 3, 60), ilk));
    teker(vp, -120, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_sutun_sayisi, 4);

    // At the ends nothing happens at all, not even a redraw.
    o.sayfa->_sutun_degistir(2);
    // The redraw, and the one the view's move to the first page asks for, are done.
    ASSERT_TRUE(bekle([&] {
        return o.sayfa->_ayir_hucre.first == izgara_hesapla(vp->width(), 2, 60).hw &&
               !o.sayfa->_ayir_ciz_after.isActive();
    }));
    teker(vp, 120, Qt::ControlModifier);
    EXPECT_EQ(o.sayfa->_ayir_sutun_sayisi, 2);
    EXPECT_FALSE(o.sayfa->_ayir_ciz_after.isActive());

    const struct {
        const char* deger;
        int sonuc;
    } durumlar[] = {{"5", 5}, {"6.0", 6}, {"7.9", 7}, {"abc", 7}, {"", 7}, {"12", 8}, {"1", 2}, {"-3", 2}};
    for (const auto& d : durumlar) {
        o.sayfa->_sutun_degistir(QString::fromUtf8(d.deger));
        EXPECT_EQ(o.sayfa->_ayir_sutun_sayisi, d.sonuc) << d.deger;
        EXPECT_EQ(o.sayfa->_sutun_secici->checkedButton()->text(), QString::number(d.sonuc)) << d.deger;
    }
    // "8" on the selector while at 8: nothing, no redraw.
    o.sayfa->_sutun_degistir(8);
    ASSERT_TRUE(bekle([&] {
        return o.sayfa->_ayir_hucre.first == izgara_hesapla(vp->width(), 8, 60).hw &&
               !o.sayfa->_ayir_ciz_after.isActive();
    }));
    QTest::mouseClick(o.sayfa->_sutun_secici->button(8), Qt::LeftButton);
    EXPECT_FALSE(o.sayfa->_ayir_ciz_after.isActive());

    // The wheel alone: a row a notch (a 2-column row is taller than the view's
    // steps of old); four notches at once, four rows.
    o.sayfa->_sutun_degistir(4);
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_hucre.first == izgara_hesapla(vp->width(), 4, 60).hw; }));
    o.kaydir(1000);
    const int satir = o.sayfa->_ayir_hucre.second + AYIR_BOSLUK;
    teker(vp, -120, Qt::NoModifier);
    EXPECT_EQ(o.sayfa->_ayir_kaydirma->value(), 1000 + satir);
    teker(vp, 480, Qt::NoModifier);
    EXPECT_EQ(o.sayfa->_ayir_kaydirma->value(), std::max(0, 1000 - 3 * satir));
}

TEST(AyirSayfasi, CizilenHucrelerGorunenSatirlarlaSinirliHavuzBuyudukceArtmaz)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 400)});
    const auto sinir = [&] {
        // Rows in view plus one above and one below, as the geometry says.
        const int pay = o.sayfa->_ayir_hucre.second + AYIR_BOSLUK;
        const int satir = o.sayfa->_ayir_tuval->viewport()->height() / pay + 3;
        return satir * o.sayfa->_ayir_sutun_sayisi;
    };
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    EXPECT_LE(static_cast<int>(o.sayfa->_ayir_slotlar.size()), sinir());
    EXPECT_EQ(o.kart_ogesi(), 3 * static_cast<int>(o.sayfa->_ayir_slotlar.size()));

    // Fast through the whole pool to its end: still bounded, and the last view
    // gets its thumbnails.
    // Only drawn cells wait for an image: a request whose cell was passed over is
    // skipped by the worker without rendering.
    const auto yalniz_cizilenler_bekler = [&] {
        std::size_t bekleyen = 0;
        for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
            bekleyen += s.anahtar && o.sayfa->_ayir_bekleyen->var(*s.anahtar);
        return bekleyen == o.sayfa->_ayir_bekleyen->boyut();
    };
    for (int y = 0; y <= o.sayfa->_ayir_kaydirma->maximum(); y += 500) {
        o.sayfa->_ayir_kaydirma->setValue(y);
        bekle([] { return false; }, std::chrono::milliseconds(20));
        EXPECT_TRUE(yalniz_cizilenler_bekler()) << y;
    }
    o.kaydir(o.sayfa->_ayir_kaydirma->maximum());
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    EXPECT_LE(static_cast<int>(o.sayfa->_ayir_slotlar.size()), sinir());
    EXPECT_EQ(o.kart_ogesi(), 3 * static_cast<int>(o.sayfa->_ayir_slotlar.size()));
    EXPECT_EQ(o.sayfa->_ayir_slotlar.rbegin()->first, 399);


    // Cell geometry and numbers.
    const KartSlotu& s = o.sayfa->_ayir_slotlar.at(399);
    const HucreKonumu k = o.sayfa->_ayir_hucre_konum(399);
    EXPECT_EQ(s.cerceve->sceneBoundingRect().center(),
              QPointF(k.x + o.sayfa->_ayir_hucre.first / 2.0, k.y + o.sayfa->_ayir_hucre.second / 2.0));
    EXPECT_EQ(s.numara->text(), "400");
    const QRectF resim = s.resim->sceneBoundingRect();
    EXPECT_LE(resim.width(), o.sayfa->_ayir_hucre.first - 8);
    EXPECT_LE(resim.height(), o.sayfa->_ayir_hucre.second - AYIR_ETIKET_H - 8);
    EXPECT_NEAR(resim.center().x(), k.x + o.sayfa->_ayir_hucre.first / 2.0, 1);
}

TEST(AyirSayfasi, BekleyenHucreYalnizcaCerceveVeNumaraGosterir)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 12)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    // New cells at a new column count: frame and number, no image yet.
    o.sayfa->_sutun_degistir(6);
    o.sayfa->_ayir_ciz_simdi();
    ASSERT_FALSE(o.sayfa->_ayir_slotlar.empty());
    for (const auto& [idx, s] : o.sayfa->_ayir_slotlar) {
        EXPECT_FALSE(s.resim->isVisible());
        EXPECT_TRUE(s.resim->pixmap().isNull());
        EXPECT_TRUE(s.cerceve->isVisible());
        EXPECT_EQ(s.numara->text(), QString::number(idx + 1));
    }
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));

    // A wider window keeps the cells but changes their width: while the new
    // images come, a cell shows its own image or none, never one of the old width.
    const int eski = o.sayfa->_ayir_hucre.first;
    bool eskisi_goruldu = false;
    const auto kendi_resmi = [&] {
        for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
            if (s.resim->isVisible()) {
                const QPixmap* p = s.anahtar ? o.sayfa->_ayir_thumb.kullan(*s.anahtar) : nullptr;
                eskisi_goruldu |= !p || p->cacheKey() != s.resim->pixmap().cacheKey();
            }
    };
    o.kabuk.pencere()->resize(1920, 900);
    ASSERT_TRUE(bekle([&] {
        kendi_resmi();
        return o.sayfa->_ayir_hucre.first != eski && o.hepsi_resimli();
    }));
    EXPECT_FALSE(eskisi_goruldu);
}

// A redraw hands its thumbnail requests to the worker as one batch: the first
// image rendered is the top-left cell's, not that of a cell the worker happened
// to find first while the rest were still being asked for.
TEST(AyirSayfasi, CizimdenSonraIlkCizilenSolUstHucre)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 80)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    for (const int sutun : {5, 6, 7, 8, 3}) {
        o.sayfa->_sutun_degistir(sutun);
        const long long once = o.sayfa->_servis->cizilen_sayisi();
        o.sayfa->_ayir_ciz_simdi();
        ASSERT_FALSE(o.sayfa->_ayir_slotlar.at(0).resim->isVisible());
        // The worker's first render of them, taken in before the next one is done.
        QElapsedTimer saat;
        saat.start();
        while (o.sayfa->_servis->cizilen_sayisi() == once && saat.elapsed() < 5000)
            QThread::usleep(100);
        ASSERT_TRUE(bekle([&] {
            for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
                if (s.resim->isVisible())
                    return true;
            return false;
        }));
        EXPECT_TRUE(o.sayfa->_ayir_slotlar.at(0).resim->isVisible()) << sutun << " columns";
        ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    }
}

TEST(AyirSayfasi, SutunDortBesDortOnbellektenGeriGelir)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 40)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    o.sayfa->_sutun_degistir(5);
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_hucre.first == izgara_hesapla(o.sayfa->_ayir_tuval->viewport()->width(), 5, 40).hw; }));
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    const long long istenen = o.sayfa->istenen_render_sayisi();
    o.sayfa->_sutun_degistir(4);
    o.sayfa->_ayir_ciz_simdi();
    EXPECT_TRUE(o.hepsi_resimli());
    EXPECT_EQ(o.sayfa->istenen_render_sayisi(), istenen);
}

TEST(AyirSayfasi, DondurulenSayfaninEskiResimleriOnbellektenCikar)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 4)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    SayfaKaydi& r = o.sayfa->_ayir_verileri[1];
    const QSizeF dik = o.sayfa->_ayir_slotlar.at(1).resim->pixmap().deviceIndependentSize();
    ASSERT_LT(dik.width(), dik.height());
    r.rotation = 90;
    o.sayfa->_ayir_thumb_at(r.id);
    EXPECT_FALSE(o.sayfa->_ayir_slotlar.at(1).resim->isVisible());
    o.sayfa->_ayir_ciz(true);
    EXPECT_FALSE(o.sayfa->_ayir_slotlar.at(1).resim->isVisible());   // frame and number only
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    const QSizeF yatay = o.sayfa->_ayir_slotlar.at(1).resim->pixmap().deviceIndependentSize();
    EXPECT_GT(yatay.width(), yatay.height());
    int sayfanin = 0;
    o.sayfa->_ayir_thumb.her_biri([&](const KucukResimAnahtari& a, const QPixmap&) {
        if (a.id == r.id) {
            ++sayfanin;
            EXPECT_EQ(a.rotation, 90);
        }
    });
    EXPECT_EQ(sayfanin, 1);
}

TEST(AyirSayfasi, CizilenHucrelerinResimleriButceyiAssaDaKalir)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 80)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    // Images of 24 MB each for every drawn cell: together far over the 80 MiB budget.
    QImage buyuk(3000, 2000, QImage::Format_RGB888);
    buyuk.fill(Qt::gray);
    std::vector<KucukResimAnahtari> cizili;
    for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
        cizili.push_back(*s.anahtar);
    for (const KucukResimAnahtari& a : cizili)
        o.sayfa->_ayir_thumb_geldi(a, buyuk);
    EXPECT_GT(o.sayfa->_ayir_onbellek_bayt(), AYIR_ONBELLEK_BUTCESI);
    for (const KucukResimAnahtari& a : cizili)
        EXPECT_TRUE(o.sayfa->_ayir_thumb.iceriyor(a));
    for (const auto& [idx, s] : o.sayfa->_ayir_slotlar)
        EXPECT_EQ(s.resim->pixmap().width(), 3000);

    // Once those cells have left the view, the next arrival trims them away.
    o.kaydir(o.sayfa->_ayir_kaydirma->maximum());
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    EXPECT_LE(o.sayfa->_ayir_onbellek_bayt(), AYIR_ONBELLEK_BUTCESI);
}

TEST(AyirSayfasi, HepBasarisizOlanSayfaHer15SaniyedeYenidenIstenir)
{
    Ortam o;
    const int once = render_gunlugu();
    o.sayfa->_ayir_verileri.push_back({yeni_sayfa_id(), o.k / "yok.pdf", 0, "yok.pdf", 0, 595, 842});
    o.sayfa->_ayir_ciz();
    ASSERT_TRUE(bekle([&] { return render_gunlugu() == once + 1; }));
    // Frame and number, no image; then asked again at every watchdog tick.
    EXPECT_FALSE(o.sayfa->_ayir_slotlar.at(0).resim->isVisible());
    EXPECT_EQ(o.sayfa->_ayir_slotlar.at(0).numara->text(), "1");
    ASSERT_TRUE(bekle([&] { return render_gunlugu() >= once + 3; }, std::chrono::milliseconds(4500)));
}

TEST(AyirSayfasi, HavuzBosaltilincaYoldakiResimlerHicbirHucreyeKonmaz)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 40)});
    o.sayfa->_ayir_temizle();
    bekle([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(o.kart_ogesi(), 0);
    EXPECT_TRUE(o.sayfa->_ayir_slotlar.empty());
    EXPECT_EQ(o.sayfa->_ayir_thumb.boyut(), 0u);
    EXPECT_EQ(o.sayfa->_ayir_bekleyen->boyut(), 0u);
    ASSERT_NE(o.sayfa->_ayir_bos_id, nullptr);
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "🗑 Havuz temizlendi · Ctrl+Z geri getirir");
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Bir sayfaya tıklayın");
}

TEST(AyirSayfasi, SecimSayaciVeStiller)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 3)});
    EXPECT_EQ(o.sayfa->_ayir_secim_lbl->text(), "");
    const auto& v = o.sayfa->_ayir_verileri;
    o.sayfa->_ayir_secili = {v[0].id, v[2].id};
    o.sayfa->_ayir_onizleme_id = v[1].id;
    o.sayfa->_ayir_onizleme_hedef = true;
    o.sayfa->_ayir_stiller_tazele();
    EXPECT_EQ(o.sayfa->_ayir_secim_lbl->text(), "✓ 2 seçili");
    const auto renk = [&](int i) {
        const QGraphicsRectItem* c = o.sayfa->_ayir_slotlar.at(i).cerceve;
        return c->brush().color().name(QColor::HexRgb).toUpper() + " " + c->pen().color().name().toUpper();
    };
    EXPECT_EQ(renk(0), "#EAFAF1 #27AE60");
    EXPECT_EQ(renk(1), "#EBF5FB #2980B9");
    // Selected wins over previewed.
    o.sayfa->_ayir_secili.insert(v[1].id);
    o.sayfa->_ayir_stiller_tazele();
    EXPECT_EQ(renk(1), "#EAFAF1 #27AE60");
    // Let go with Escape: still in the pane, no longer marked as a target.
    o.sayfa->_ayir_secili.erase(v[1].id);
    o.sayfa->secimi_ve_hedefi_birak();
    EXPECT_EQ(renk(1), "#F8FAFC #CBD5E0");
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, v[1].id);
    o.sayfa->_ayir_secili.clear();
    o.sayfa->_ayir_onizleme_id.reset();
    o.sayfa->_ayir_stiller_tazele();
    EXPECT_EQ(renk(0), "#F8FAFC #CBD5E0");
    EXPECT_EQ(o.sayfa->_ayir_secim_lbl->text(), "");

    // The commands' targets: the previewed page when nothing else applies.
    o.sayfa->_ayir_onizleme_id = v[2].id;
    o.sayfa->_ayir_onizleme_hedef = true;
    const std::vector<SayfaKaydi*> h = o.sayfa->_ayir_hedefler(9);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0], &o.sayfa->_ayir_verileri[2]);
    o.sayfa->_ayir_onizleme_hedef = false;
    EXPECT_TRUE(o.sayfa->_ayir_hedefler(9).empty());
}

// Run by its own test with QT_SCALE_FACTOR=2: a high-density screen.
TEST(AyirSayfasiYogunEkran, KucukResimlerCihazPikseliyleCizilir)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 8)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    const double oran = o.sayfa->piksel_orani();
    const auto& [hw, hh] = o.sayfa->_ayir_hucre;
    const KartSlotu& s = o.sayfa->_ayir_slotlar.at(0);
    EXPECT_EQ(s.anahtar->oran, oran);
    EXPECT_EQ(s.anahtar->hw, static_cast<int>(std::lround(hw * oran)));
    const QPixmap p = s.resim->pixmap();
    EXPECT_EQ(p.devicePixelRatio(), oran);
    // Rendered for the box in device pixels.
    const int gw = static_cast<int>(std::lround((hw - 8) * oran)), gh = static_cast<int>(std::lround((hh - AYIR_ETIKET_H - 8) * oran));
    const double z = render_zoom(595, 842, 0, gw, gh);
    EXPECT_NEAR(p.width(), 595 * z, 1);
    EXPECT_NEAR(p.height(), 842 * z, 1);
    EXPECT_LE(s.resim->sceneBoundingRect().height(), hh - AYIR_ETIKET_H - 8 + 1);
    EXPECT_EQ(AyirSayfasi::_ayir_thumb_bayt(p), std::int64_t{p.width()} * p.height() * 4);
}

// --- the preview pane and the preview window -------------------------------------

namespace {

// Three pages told apart by their shapes: tall, wide, square.
fs::path sekilli_pdf(Ortam& o)
{
    const fs::path p = o.k / "sekiller.pdf";
    pdf_yaz(p, {{300, 600, "A"}, {600, 300, "B"}, {400, 400, "C"}});
    return p;
}

QSize onizleme_boyutu(const Ortam& o)
{
    const QPixmap p = o.sayfa->_ayir_onizleme_lbl->pixmap();
    return p.isNull() ? QSize() : p.deviceIndependentSize().toSize();
}

void dinlen(int ms)
{
    bekle([] { return false; }, std::chrono::milliseconds(ms));
}

QImage duz(int w, int h)
{
    QImage g(w, h, QImage::Format_RGB888);
    g.fill(Qt::white);
    return g;
}

} // namespace

TEST(AyirSayfasi, OnizlemePaneliYalnizEnYeniIstegiGosterir)
{
    Ortam o;
    o.yukle({sekilli_pdf(o)});
    const auto& v = o.sayfa->_ayir_verileri;

    // Quick clicks on pages 1, 2 and 3: only the square page 3 ends in the pane.
    for (int i : {0, 1, 2})
        o.sayfa->_ayir_onizle(i);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, v[2].id);
    ASSERT_TRUE(bekle([&] { return !onizleme_boyutu(o).isEmpty() && o.sayfa->_servis->bekleyen_istek_sayisi() == 0; }));
    dinlen(100);
    const QSize kare = onizleme_boyutu(o);
    EXPECT_NEAR(kare.width(), kare.height(), 2) << kare.width() << "x" << kare.height();
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "");

    // Whatever order the answers come in, only the newest request's is shown.
    const long long n = o.sayfa->_ayir_onizleme_istek;
    using Y = OnizlemeAnahtari::Yer;
    o.sayfa->_onizleme_bas(OnizlemeAnahtari{Y::yan, n}, duz(30, 10));
    o.sayfa->_onizleme_bas(OnizlemeAnahtari{Y::yan, n - 1}, duz(10, 30));
    o.sayfa->_onizleme_bas(OnizlemeAnahtari{Y::pencere, n}, duz(11, 11));
    EXPECT_EQ(onizleme_boyutu(o), QSize(30, 10));
    // A failed render of the newest request says so.
    o.sayfa->_onizleme_bas(OnizlemeAnahtari{Y::yan, n}, QImage());
    EXPECT_EQ(o.sayfa->_ayir_onizleme_lbl->text(), "Önizleme yüklenemedi.");
    EXPECT_TRUE(o.sayfa->_ayir_onizleme_lbl->pixmap().isNull());
}

TEST(AyirSayfasi, CiftTiklamaSayfayiPanelVePencereIcinBirerKezCizdirir)
{
    Ortam o;
    o.yukle({sekilli_pdf(o)});
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    dinlen(200);
    const long long once = o.sayfa->_servis->cizilen_sayisi();

    // A click previews 180 ms later, not at once.
    o.sayfa->_ayir_onizleme_gecikmeli(0);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_id, std::nullopt);
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_onizleme_id.has_value(); }));
    ASSERT_TRUE(bekle([&] { return o.sayfa->_servis->cizilen_sayisi() == once + 1; }));

    // A double click inside the delay: the pane and the window, once each.
    o.sayfa->_ayir_onizleme_gecikmeli(1);
    o.sayfa->_ayir_onizleme_iptal();
    o.sayfa->_ayir_onizle(1);
    o.sayfa->_ayir_buyut(1);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    OnizlemePenceresi& p = *o.sayfa->_ayir_buyuk;
    ASSERT_TRUE(bekle([&] { return p._img_ref.has_value(); }));
    ASSERT_TRUE(bekle([&] { return o.sayfa->_servis->cizilen_sayisi() >= once + 3; }));
    dinlen(400);
    EXPECT_EQ(o.sayfa->_servis->cizilen_sayisi(), once + 3);

    // The window leaves the main window usable.
    EXPECT_FALSE(p.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(p.windowTitle(), "Sayfa Önizleme");
    EXPECT_EQ(p._baslik->text(), "2 / 3   ·   sekiller.pdf");
    // The wide page, centred in a scroll region at least as large as the view.
    const QRectF bolge = p._tuval->sceneRect();
    EXPECT_GE(bolge.width(), p._tuval->viewport()->width());
    EXPECT_EQ(p._img_id->pos(), QPointF(std::floor(bolge.width() / 2), std::floor(bolge.height() / 2)));
    const QSizeF resim = p._img_ref->deviceIndependentSize();
    EXPECT_NEAR(resim.width(), 2 * resim.height(), 2);
}

TEST(AyirSayfasi, OnizlemePenceresiSayfalarYakinlastirirDondururVeHavuzuIzler)
{
    Ortam o;
    o.yukle({sekilli_pdf(o), o.pdf("dort.pdf", 4)});
    auto& v = o.sayfa->_ayir_verileri;
    o.sayfa->_ayir_onizle(2);
    // With no position the window opens on the previewed page.
    o.sayfa->_ayir_buyut();
    QPointer<OnizlemePenceresi> p = o.sayfa->_ayir_buyuk;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_idx, 2);

    // Zoom: seven steps in reach the limit, ⤢ goes back, five steps out reach the floor.
    const std::vector<std::pair<int, double>> adimlar = {
        {1, 1.25}, {1, 1.5625}, {1, 1.953125}, {1, 2.44140625}, {1, 3.0517578125}, {1, 3.814697265625},
        {1, 4.0},  {1, 4.0},    {0, 1.0},      {-1, 0.8},       {-1, 0.64},         {-1, 0.512},
        {-1, 0.4096}, {-1, 0.4}, {-1, 0.4}};
    for (const auto& [yon, beklenen] : adimlar) {
        p->_yakinlas(yon);
        EXPECT_DOUBLE_EQ(p->_zoom, beklenen) << yon;
    }
    p->_yakinlas(0);
    p->_yakinlas(1);
    p->_yakinlas(1);

    // Paging stops at both ends; the zoom stays from page to page.
    p->_idx = 6;
    p->_git(1);
    EXPECT_EQ(p->_idx, 6);
    EXPECT_EQ(p->_baslik->text(), "7 / 7   ·   dort.pdf");
    p->_git(-1);
    EXPECT_EQ(p->_idx, 5);
    p->_idx = 0;
    p->_git(-1);
    EXPECT_EQ(p->_idx, 0);
    EXPECT_DOUBLE_EQ(p->_zoom, 1.5625);

    // An answer to an older request is dropped.
    ASSERT_TRUE(bekle([&] { return p->_img_ref.has_value(); }));
    const QSizeF gosterilen = p->_img_ref->deviceIndependentSize();
    p->_bas(OnizlemeAnahtari{OnizlemeAnahtari::Yer::pencere, p->_istek - 1}, duz(7, 7));
    EXPECT_EQ(p->_img_ref->deviceIndependentSize(), gosterilen);

    // _ayir_buyut on the open window moves it and keeps its zoom.
    o.sayfa->_ayir_buyut(2);
    EXPECT_EQ(o.sayfa->_ayir_buyuk, p);
    EXPECT_EQ(p->_idx, 2);
    EXPECT_DOUBLE_EQ(p->_zoom, 1.5625);

    // A turn in the window turns the pool's own record; four turns come back to 0.
    // The previewed page's pane renders again.
    const long long pane_once = o.sayfa->_ayir_onizleme_istek;
    p->_dondur();
    EXPECT_EQ(v[2].rotation, 90);
    EXPECT_EQ(o.sayfa->_ayir_onizleme_istek, pane_once + 1);
    for (int i = 0; i < 3; ++i)
        p->_dondur();
    EXPECT_EQ(v[2].rotation, 0);

    // Pages deleted in the main window: the window shows what is now at its
    // position, the last page when the pool got shorter, and closes when it is empty.
    p->_idx = 5;
    v.erase(v.begin() + 5);
    p->_yenile();
    EXPECT_EQ(p->_baslik->text(), "6 / 6   ·   dort.pdf");
    v.erase(v.begin() + 3, v.end());
    p->_yenile();
    EXPECT_EQ(p->_idx, 2);
    EXPECT_EQ(p->_baslik->text(), "3 / 3   ·   sekiller.pdf");
    v.clear();
    p->_git(1);
    ASSERT_TRUE(bekle([&] { return p.isNull(); }));
    EXPECT_FALSE(o.sayfa->_ayir_buyuk);
}

TEST(AyirSayfasi, KapatilanPencereYenidenSifirYakinlikleAcilir)
{
    Ortam o;
    o.yukle({o.pdf("iki.pdf", 2)});
    // Space with no previewed page: the first page.
    o.sayfa->_ayir_buyut();
    QPointer<OnizlemePenceresi> p = o.sayfa->_ayir_buyuk;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_idx, 0);
    p->_yakinlas(1);
    // The keys work anywhere in the window once it has the focus (120 ms after opening).
    ASSERT_TRUE(bekle([&] { return QApplication::activeWindow() == p; }));
    QTest::keyClick(p, Qt::Key_Right);
    EXPECT_EQ(p->_idx, 1);
    QTest::keyClick(p, Qt::Key_Escape);
    ASSERT_TRUE(bekle([&] { return p.isNull(); }));
    o.sayfa->_ayir_buyut(1);
    ASSERT_TRUE(o.sayfa->_ayir_buyuk);
    EXPECT_DOUBLE_EQ(o.sayfa->_ayir_buyuk->_zoom, 1.0);
    EXPECT_EQ(o.sayfa->_ayir_buyuk->_idx, 1);
}

TEST(AyirSayfasi, GizliPanelResimIstemezGosterilinceSekseniMilisaniyeSonraCizer)
{
    std::optional<Ortam> o(std::in_place);
    o->yukle({sekilli_pdf(*o)});
    ASSERT_TRUE(bekle([&] { return o->hepsi_resimli(); }));

    o->sayfa->_onizleme_gizle_goster();
    EXPECT_EQ(o->sayfa->_onizleme_btn->text(), "👁 Önizleme (kapalı)");
    EXPECT_FALSE(o->sayfa->_ayir_sag->isVisible());
    EXPECT_FALSE(o->kabuk.ayarlar()._ayar_oku("onizleme_acik", true));
    // The pool, now wider, draws its thumbnails again at the new size first.
    dinlen(100);
    ASSERT_TRUE(bekle([&] {
        return !o->sayfa->_ayir_ciz_after.isActive() && o->hepsi_resimli() &&
               o->sayfa->_servis->bekleyen_istek_sayisi() == 0;
    }));
    const long long once = o->sayfa->_servis->cizilen_sayisi();
    o->sayfa->_ayir_onizle(1);
    dinlen(300);
    EXPECT_EQ(o->sayfa->_servis->cizilen_sayisi(), once);
    EXPECT_TRUE(onizleme_boyutu(*o).isEmpty());

    // Showing it renders the previewed page once the layout settled.
    o->sayfa->_onizleme_gizle_goster();
    EXPECT_EQ(o->sayfa->_onizleme_btn->text(), "👁 Önizleme");
    EXPECT_TRUE(onizleme_boyutu(*o).isEmpty());
    ASSERT_TRUE(bekle([&] { return !onizleme_boyutu(*o).isEmpty(); }));
    const QSize genis = onizleme_boyutu(*o);
    EXPECT_NEAR(genis.width(), 2 * genis.height(), 2);

    // The choice is remembered: a page built now starts hidden.
    o->sayfa->_onizleme_gizle_goster();
    o.reset();
    Ortam yeni;
    EXPECT_EQ(yeni.sayfa->_onizleme_btn->text(), "👁 Önizleme (kapalı)");
    EXPECT_FALSE(yeni.sayfa->_ayir_sag->isVisible());
    yeni.sayfa->_onizleme_gizle_goster();   // leaves the setting as the other tests expect it
}

// --- saving the pool -------------------------------------------------------------

namespace {

// Answers the base-name dialog once it is open: types `ad` and presses "Kaydet",
// or, with no name, closes it with its close control.
void taban_cevapla(std::optional<QString> ad)
{
    QTimer::singleShot(0, [ad] {
        ASSERT_TRUE(bekle([] { return dynamic_cast<TabanAdiPenceresi*>(QApplication::activeModalWidget()) != nullptr; }));
        auto* p = static_cast<TabanAdiPenceresi*>(QApplication::activeModalWidget());
        EXPECT_EQ(p->windowTitle(), "Dosya Adı Belirle");
        EXPECT_EQ(p->size(), QSize(400, 165));
        EXPECT_EQ(p->giris()->placeholderText(), "Dosya adı yazın... (Boş bırakılabilir)");
        if (!ad) {
            p->close();
            return;
        }
        p->giris()->setText(*ad);
        QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
    });
}

bool toast_var(const Ortam& o, const QString& mesaj)
{
    return std::any_of(o.kabuk.toastlar.begin(), o.kabuk.toastlar.end(),
                       [&](const auto& t) { return t.mesaj == mesaj; });
}

} // namespace

TEST(AyirSayfasi, BosHavuzHicDiyalogAcmadanUyarir)
{
    Ortam o;
    o.sayfa->_ayir_birlestir_kaydet();
    o.sayfa->_ayir_ayri_kaydet();
    ASSERT_EQ(o.kabuk.toastlar.size(), 2u);
    for (const auto& t : o.kabuk.toastlar) {
        EXPECT_EQ(t.mesaj, "Havuz boş!");
        EXPECT_EQ(t.renk, RENK.uyari);
    }
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular.empty());
}

TEST(AyirSayfasi, AyriAyriKayitTabanAdiylaNumaralanir)
{
    Ortam o;
    o.yukle({o.pdf("on_iki.pdf", 12)});
    GeciciKlasor cikti;
    const struct {
        std::optional<QString> yazilan;
        std::string onek;
    } durumlar[] = {{QString(), "Evrak_"}, {QStringLiteral("  Rapor  "), "Rapor_"}};
    for (const auto& d : durumlar) {
        for (const auto& e : fs::directory_iterator(cikti.yol()))
            fs::remove(e.path());
        o.sayfa->_ayir_durum->clear();
        o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(cikti.yol());
        taban_cevapla(d.yazilan);
        o.sayfa->_ayir_ayri_kaydet();
        ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_durum->text() == "✔ 12 dosya kaydedildi."; }));
        std::vector<std::string> adlar;
        for (const auto& [ad, icerik] : klasordeki_dosyalar(cikti.yol()))
            adlar.push_back(ad);
        ASSERT_EQ(adlar.size(), 12u);
        EXPECT_EQ(adlar.front(), d.onek + "001.pdf");
        EXPECT_EQ(adlar.back(), d.onek + "012.pdf");
        EXPECT_EQ(sayfa_ozetleri(cikti.yol() / (d.onek + "007.pdf")), std::vector<std::string>{"on_iki.pdf 7@0"});
    }
    EXPECT_TRUE(toast_var(o, TOAST_VARSAYILAN));
    const auto& soru = o.kabuk.sahte_diyaloglar().sorular.back();
    EXPECT_EQ(soru.tur, "klasor");
    EXPECT_EQ(soru.baslik, "Sayfalar hangi klasöre kaydedilsin?");
    EXPECT_TRUE(o.sayfa->_ayir_progress->isHidden());

    // Closing the name dialog without "Kaydet" writes nothing.
    for (const auto& e : fs::directory_iterator(cikti.yol()))
        fs::remove(e.path());
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(cikti.yol());
    taban_cevapla(std::nullopt);
    o.sayfa->_ayir_ayri_kaydet();
    dinlen(300);
    EXPECT_TRUE(klasordeki_dosyalar(cikti.yol()).empty());
}

TEST(AyirSayfasi, BirlesikKayitSiraVeDondurmeyiYazar)
{
    Ortam o;
    const fs::path donuk = o.k / "donuk.pdf";
    pdf_yaz(donuk, {{595, 842, "Donuk", 90}});
    o.yukle({o.pdf("uc.pdf", 3), donuk});
    auto& v = o.sayfa->_ayir_verileri;
    // The pool reordered and turned: page 3 first, page 1 a quarter turn, the page
    // stored at 90 turned 270 more.
    std::swap(v[0], v[2]);
    v[2].rotation = 90;
    v[3].rotation = 270;
    const fs::path hedef = o.k / "Birlesik";
    o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(hedef);
    o.sayfa->_ayir_birlestir_kaydet();
    ASSERT_TRUE(bekle([&] { return toast_var(o, TOAST_VARSAYILAN); }));
    EXPECT_EQ(sayfa_ozetleri(o.k / "Birlesik.pdf"),
              (std::vector<std::string>{"uc.pdf 3@0", "uc.pdf 2@0", "uc.pdf 1@90", "Donuk@0"}));
    const auto& soru = o.kabuk.sahte_diyaloglar().sorular.back();
    EXPECT_EQ(soru.baslik, "Birleştirip Kaydet");
    EXPECT_EQ(soru.onerilen_ad, "Birlestirilmis_Evrak.pdf");
    EXPECT_EQ(soru.filtre, "PDF Dosyası (*.pdf)");

    // Onto one of the pool's own sources, which the render service holds open.
    o.kabuk.toastlar.clear();
    o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(o.k / "uc.pdf");
    o.sayfa->_ayir_birlestir_kaydet();
    ASSERT_TRUE(bekle([&] { return toast_var(o, TOAST_VARSAYILAN); }));
    EXPECT_EQ(sayfa_ozetleri(o.k / "uc.pdf").size(), 4u);
}

TEST(AyirSayfasi, SilinenKaynakBirlesikKaydiDurdururAyriKaydaBoslukBirakir)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 2), o.pdf("gidecek.pdf", 2), o.pdf("c.pdf", 1)});
    fs::remove(o.k / "gidecek.pdf");

    const fs::path hedef = o.k / "hepsi.pdf";
    o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(hedef);
    o.sayfa->_ayir_birlestir_kaydet();
    ASSERT_TRUE(bekle([&] { return !o.kabuk.toastlar.empty(); }));
    const auto& t = o.kabuk.toastlar.back();
    EXPECT_TRUE(t.mesaj.startsWith("❌ ")) << t.mesaj.toStdString();
    EXPECT_TRUE(t.mesaj.contains("gidecek.pdf")) << t.mesaj.toStdString();
    EXPECT_LE(t.mesaj.size(), 2 + 60);
    EXPECT_EQ(t.renk, RENK.tehlike);
    EXPECT_FALSE(fs::exists(hedef));
    EXPECT_NE(dosya_oku(baslangic().HATA_GUNLUGU).find("Birleştirip kaydetme: hepsi.pdf"), std::string::npos);
    EXPECT_TRUE(o.sayfa->_ayir_progress->isHidden());

    GeciciKlasor cikti;
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(cikti.yol());
    taban_cevapla(QStringLiteral("S"));
    o.sayfa->_ayir_ayri_kaydet();
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_durum->text() == "✔ 3 dosya kaydedildi."; }));
    std::vector<std::string> adlar;
    for (const auto& [ad, icerik] : klasordeki_dosyalar(cikti.yol()))
        adlar.push_back(ad);
    EXPECT_EQ(adlar, (std::vector<std::string>{"S_001.pdf", "S_002.pdf", "S_005.pdf"}));

    // Nothing written at all is a failure, not "✅ İşlem Tamamlandı".
    o.sayfa->_ayir_temizle();
    o.yukle({o.pdf("tek.pdf", 1)});
    fs::remove(o.k / "tek.pdf");
    o.kabuk.toastlar.clear();
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(cikti.yol());
    taban_cevapla(QStringLiteral("Yok"));
    o.sayfa->_ayir_ayri_kaydet();
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_durum->text() == "✔ 0 dosya kaydedildi."; }));
    ASSERT_TRUE(bekle([&] { return !o.kabuk.toastlar.empty(); }));
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.tehlike);
    EXPECT_FALSE(toast_var(o, TOAST_VARSAYILAN));
}

TEST(AyirSayfasi, IkinciKayitYazilmaktaOlanDosyayaYazmaz)
{
    Ortam o;
    o.yukle({o.pdf("iki.pdf", 2)});
    // A job is writing ortak.pdf and Parca_002.pdf.
    std::optional<YazilanHedefler::Rezervasyon> yazan =
        o.sayfa->yazilanlar.ayir({o.k / "ortak.pdf", o.k / "Parca_002.pdf"});
    ASSERT_TRUE(yazan);

    // Another spelling of the same file, as Windows compares names.
    o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(o.k / "ORTAK.pdf");
    o.sayfa->_ayir_birlestir_kaydet();
    // One of the per-page save's names.
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(o.k.yol());
    taban_cevapla(QStringLiteral("Parca"));
    o.sayfa->_ayir_ayri_kaydet();
    ASSERT_EQ(o.kabuk.toastlar.size(), 2u);
    EXPECT_EQ(o.kabuk.toastlar[0].mesaj, "⚠ ORTAK.pdf şu anda başka bir kayıtta yazılıyor.");
    EXPECT_EQ(o.kabuk.toastlar[1].mesaj, "⚠ Parca_002.pdf şu anda başka bir kayıtta yazılıyor.");
    EXPECT_EQ(o.kabuk.toastlar[1].renk, RENK.uyari);
    dinlen(200);
    EXPECT_FALSE(fs::exists(o.k / "ORTAK.pdf"));
    EXPECT_FALSE(fs::exists(o.k / "Parca_001.pdf"));

    // Once that job is over the target is free again, and a finished save frees its own.
    yazan.reset();
    for (int tur = 0; tur < 2; ++tur) {
        o.kabuk.toastlar.clear();
        o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(o.k / "ortak.pdf");
        o.sayfa->_ayir_birlestir_kaydet();
        ASSERT_TRUE(bekle([&] { return toast_var(o, TOAST_VARSAYILAN); }));
    }
    ASSERT_TRUE(bekle([&] { return o.sayfa->yazilanlar.ayir({o.k / "ortak.pdf"}).has_value(); }));
    EXPECT_EQ(sayfa_ozetleri(o.k / "ortak.pdf").size(), 2u);
}

// --- blank pages, copies, reversing, saving a part of the pool -----------------

namespace {

// A page of `pdf` rendered small: how a user sees what was written.
pdf::RgbGoruntu kucuk_goruntu(const fs::path& pdf, int sayfa)
{
    return pdf::sayfa_ciz(pdf::Belge::ac(pdf), sayfa, 0.2f);
}

bool bembeyaz(const pdf::RgbGoruntu& g)
{
    return std::all_of(g.veri.begin(), g.veri.end(), [](std::uint8_t b) { return b >= 250; });
}

std::vector<std::string> sira_ozeti(const SayfaHavuzu& h)
{
    std::vector<std::string> s;
    for (const SayfaKaydi& r : h)
        s.push_back(r.dosya_adi == BOS_SAYFA_ADI ? "boş" : std::to_string(r.page_index + 1));
    return s;
}

} // namespace

// Each new command: the order it makes, its undo, the selection it leaves, and
// the pages both saves of a part of the pool write (checked by rendering them).
TEST(AyirSayfasi, BosSayfaCogaltTersCevirVeParcaKayitlari)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 4)});
    auto& v = o.sayfa->_ayir_verileri;
    using S = std::vector<std::string>;

    // A blank page after page 2, in A4 as its neighbour; then one before it by the key.
    o.sayfa->_ayir_bos_sayfa_ekle(1, true);
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "3", "4"}));
    EXPECT_EQ(o.sayfa->_ayir_secili, std::set<std::string>{v[2].id});
    EXPECT_EQ(std::make_pair(v[2].en, v[2].boy), std::make_pair(595.0, 842.0));
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), "📄 Boş sayfa eklendi (3. sıra)");
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(o.sayfa->_ayir_tuval, &b);
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "boş", "3", "4"}));
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "3", "4"}));

    // Copies after the last selected page, selected, their thumbnails at once.
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    o.sayfa->_ayir_secili = {v[0].id, v[3].id};
    QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier);
    QApplication::sendEvent(o.sayfa->_ayir_tuval, &d);
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "3", "1", "3", "4"}));
    EXPECT_EQ(o.sayfa->_ayir_secili, (std::set<std::string>{v[4].id, v[5].id}));
    EXPECT_NE(v[4].id, v[0].id);
    EXPECT_TRUE(o.hepsi_resimli());
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "3", "4"}));

    // Reversed in the places they hold; undone.
    o.sayfa->_ayir_secili = {v[0].id, v[1].id, v[3].id};
    o.sayfa->_ayir_ters_cevir();
    EXPECT_EQ(sira_ozeti(v), (S{"3", "2", "boş", "1", "4"}));
    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(sira_ozeti(v), (S{"1", "2", "boş", "3", "4"}));

    // Tooltips: the file and its page; a blank page says so.
    o.sayfa->_ayir_ciz();
    EXPECT_EQ(o.sayfa->_ayir_slotlar.at(3).cerceve->toolTip(), "a.pdf · 3. sayfa");
    EXPECT_EQ(o.sayfa->_ayir_slotlar.at(2).cerceve->toolTip(), "Boş sayfa");
    // The pointer resting on the thumbnail, which covers most of the cell, shows it.
    ASSERT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    QWidget* alan = o.sayfa->_ayir_tuval->viewport();
    const QPoint resimde =
        o.sayfa->_ayir_tuval->mapFromScene(o.sayfa->_ayir_slotlar.at(3).resim->sceneBoundingRect().center());
    QHelpEvent ipucu(QEvent::ToolTip, resimde, alan->mapToGlobal(resimde));
    QApplication::sendEvent(alan, &ipucu);
    EXPECT_EQ(QToolTip::text(), "a.pdf · 3. sayfa");
    QToolTip::hideText();

    // Only the selected pages, the blank one and page 3 turned, in one file.
    v[3].rotation = 90;
    o.sayfa->_ayir_secili = {v[2].id, v[3].id};
    GeciciKlasor cikti;
    o.kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(cikti.yol() / "Secilen.pdf");
    o.sayfa->_ayir_secilenleri_kaydet();
    ASSERT_TRUE(bekle([&] { return toast_var(o, TOAST_VARSAYILAN); }));
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular.back().baslik, "Seçilenleri Kaydet");
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular.back().onerilen_ad, "Secilen_Sayfalar.pdf");
    EXPECT_EQ(sayfa_ozetleri(cikti.yol() / "Secilen.pdf"), (S{"@0", "a.pdf 3@90"}));
    const pdf::RgbGoruntu bos = kucuk_goruntu(cikti.yol() / "Secilen.pdf", 0);
    const pdf::RgbGoruntu donuk = kucuk_goruntu(cikti.yol() / "Secilen.pdf", 1);
    EXPECT_TRUE(bembeyaz(bos));
    EXPECT_NEAR(bos.en, 119, 1);   // A4 at 0.2, as its neighbour
    EXPECT_NEAR(bos.boy, 168, 1);
    EXPECT_FALSE(bembeyaz(donuk));
    EXPECT_GT(donuk.en, donuk.boy);   // turned a quarter
    // The saves open no folder unless the user asked for it.
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().acilanlar().empty());

    // Cut in front of the blank page and page 4: three files, numbered as the
    // per-page save numbers its files; the folder opened when asked for.
    o.kabuk.ayarlar()._ayar_yaz(KAYIT_KLASORU_AYARI, true);
    o.sayfa->_ayir_secili = {v[2].id, v[4].id};
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(cikti.yol());
    taban_cevapla(QStringLiteral("Parca"));
    o.sayfa->_ayir_bolerek_kaydet();
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_durum->text() == "✔ 3 dosya kaydedildi."; }));
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular.back().baslik, "Parçalar hangi klasöre kaydedilsin?");
    EXPECT_EQ(sayfa_ozetleri(cikti.yol() / "Parca_001.pdf"), (S{"a.pdf 1@0", "a.pdf 2@0"}));
    EXPECT_EQ(sayfa_ozetleri(cikti.yol() / "Parca_002.pdf"), (S{"@0", "a.pdf 3@90"}));
    EXPECT_EQ(sayfa_ozetleri(cikti.yol() / "Parca_003.pdf"), (S{"a.pdf 4@0"}));
    EXPECT_TRUE(bembeyaz(kucuk_goruntu(cikti.yol() / "Parca_002.pdf", 0)));
    ASSERT_TRUE(bekle([&] { return !o.kabuk.sahte_diyaloglar().acilanlar().empty(); }));
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().acilanlar().back(), cikti.yol());
    o.kabuk.ayarlar()._ayar_yaz(KAYIT_KLASORU_AYARI, false);

    // Into an empty pool an A4 blank page; nothing selected: the saves say what to do.
    o.sayfa->_ayir_temizle();
    o.sayfa->_ayir_bos_sayfa_ekle(std::nullopt, true);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(std::make_pair(v[0].en, v[0].boy), std::make_pair(595.0, 842.0));
    o.sayfa->_ayir_secili.clear();
    o.sayfa->_ayir_secilenleri_kaydet();
    o.sayfa->_ayir_bolerek_kaydet();
    o.sayfa->_ayir_ters_cevir();
    EXPECT_TRUE(toast_var(o, "Önce kaydedilecek sayfaları seçin"));
    EXPECT_TRUE(toast_var(o, "Önce yeni dosyaların başlayacağı sayfaları seçin"));
    EXPECT_TRUE(toast_var(o, "Sırasını çevirmek için en az iki sayfa seçin"));
}

// The base-name dialog: Enter saves as "Kaydet" does; a name with a path separator
// or another character Windows forbids keeps the dialog open with the reason, and
// nothing is written anywhere.
TEST(AyirSayfasi, TabanAdiEnterIleKaydederYasakKarakteriReddeder)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 2)});
    GeciciKlasor kok;
    const fs::path klasor = kok.yol() / "cikti";
    fs::create_directories(klasor);
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(klasor);
    QString hata;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(bekle([] { return dynamic_cast<TabanAdiPenceresi*>(QApplication::activeModalWidget()) != nullptr; }));
        auto* p = static_cast<TabanAdiPenceresi*>(QApplication::activeModalWidget());
        p->giris()->setText("../x");
        QTest::keyClick(p->giris(), Qt::Key_Return);
        ASSERT_TRUE(p->hata()->isVisible());
        hata = p->hata()->text();
        p->giris()->setText("Rapor");
        QTest::keyClick(p->giris(), Qt::Key_Return);
    });
    o.sayfa->_ayir_ayri_kaydet();
    ASSERT_TRUE(bekle([&] { return o.sayfa->_ayir_durum->text() == "✔ 2 dosya kaydedildi."; }));
    EXPECT_EQ(hata, "Taban adında “/” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz).");
    EXPECT_EQ(klasordeki_dosyalar(klasor).size(), 2u);
    EXPECT_TRUE(fs::exists(klasor / "Rapor_001.pdf"));
    EXPECT_EQ(klasordeki_dosyalar(kok.yol()).size(), 1u);   // the folder alone
}

// The preview window: Home and End, a page number typed and Enter, the zoom in
// per cent; the pane renders its page again after a resize.
TEST(AyirSayfasi, OnizlemePenceresiBasSonNumaraYuzdeVeBolmeBoyutu)
{
    Ortam o;
    o.yukle({o.pdf("a.pdf", 5)});
    o.sayfa->_ayir_buyut(1);
    QPointer<OnizlemePenceresi> p = o.sayfa->_ayir_buyuk;
    ASSERT_TRUE(p);
    ASSERT_TRUE(bekle([&] { return p->_img_ref.has_value(); }));
    EXPECT_EQ(p->_zoom_lbl->text(), "%100");
    EXPECT_EQ(p->_sayfa_no->text(), "2");
    p->_yakinlas(1);
    EXPECT_EQ(p->_zoom_lbl->text(), "%125");
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->setFocus();
    QTest::keyClick(p, Qt::Key_End);
    EXPECT_EQ(p->_idx, 4);
    QTest::keyClick(p, Qt::Key_Home);
    EXPECT_EQ(p->_idx, 0);
    for (const auto& [yazilan, idx] : std::vector<std::pair<QString, int>>{{"3", 2}, {"99", 4}, {"x", 4}, {"0", 0}}) {
        p->_sayfa_no->setFocus();
        p->_sayfa_no->setText(yazilan);
        QTest::keyClick(p->_sayfa_no, Qt::Key_Return);
        EXPECT_EQ(p->_idx, idx) << yazilan.toStdString();
        EXPECT_EQ(p->_sayfa_no->text(), QString::number(idx + 1));
    }
    p->close();

    o.sayfa->_ayir_onizle(0);
    ASSERT_TRUE(bekle([&] { return !o.sayfa->_ayir_onizleme_lbl->pixmap().isNull(); }));
    const int en = o.sayfa->_ayir_onizleme_lbl->pixmap().deviceIndependentSize().toSize().width();
    o.kabuk.pencere()->resize(1800, 900);
    ASSERT_TRUE(bekle([&] {
        return o.sayfa->_ayir_onizleme_lbl->pixmap().deviceIndependentSize().toSize().width() > en;
    }));
    // Made small again, the window gets an image that fits the smaller box, not
    // the large one cut off at its edges.
    o.kabuk.pencere()->resize(1024, 640);
    const auto sigar = [&] {
        const QSize resim = o.sayfa->_ayir_onizleme_lbl->pixmap().deviceIndependentSize().toSize();
        const QSize kutu = o.sayfa->_ayir_onizleme_lbl->size();
        return resim.width() <= kutu.width() && resim.height() <= kutu.height();
    };
    EXPECT_TRUE(bekle(sigar));
}

// The column count is remembered.
TEST(AyirSayfasi, SutunSayisiAyarlardanGelir)
{
    {
        Ortam o;
        o.sayfa->_sutun_degistir(7);
    }
    Ortam yeni({1400, 900}, /*sutun_ayarini_koru=*/true);
    EXPECT_EQ(yeni.sayfa->_ayir_sutun_sayisi, 7);
    EXPECT_TRUE(yeni.sayfa->_sutun_secici->button(7)->isChecked());
    yeni.sayfa->_sutun_degistir(4);
}
