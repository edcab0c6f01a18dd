// "Belge Gibi Düzelt" on the "Düzenle & Ayır" page: offered only for pages that
// came from photos, it replaces them by straightened pages in one undoable step,
// leaves pages of PDFs alone, and leaves a photo with no sheet in it as it is,
// saying so. The photos are drawn here; how well they are straightened is the
// converter's business, not this page's.

#include "ayir_ortami.hpp"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

const QString KOMUT = QStringLiteral("🧾  Belge Gibi Düzelt");

// A phone photo of a sheet: a skewed white quadrilateral with lines of dark
// marks, on a darker, noisy desk.
void kagit_fotografi(const fs::path& hedef)
{
    QImage foto(1600, 1200, QImage::Format_RGB888);
    QRandomGenerator rastgele(27);
    for (int y = 0; y < foto.height(); ++y) {
        uchar* satir = foto.scanLine(y);
        for (int x = 0; x < foto.width(); ++x) {
            const int gurultu = static_cast<int>(rastgele.bounded(30));
            satir[3 * x] = static_cast<uchar>(70 + gurultu);
            satir[3 * x + 1] = static_cast<uchar>(55 + gurultu);
            satir[3 * x + 2] = static_cast<uchar>(40 + gurultu);
        }
    }
    QPainter p(&foto);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF kagit({{430, 110}, {1230, 170}, {1290, 1110}, {350, 1060}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 234, 228));
    p.drawPolygon(kagit);
    // Text lines: dark bars along the sheet, between its left and right edges.
    p.setBrush(QColor(40, 40, 45));
    for (int i = 0; i < 28; ++i) {
        const double t = (i + 2) / 32.0;
        const QPointF sol = kagit[0] + (kagit[3] - kagit[0]) * t + QPointF(60, 0);
        const QPointF sag = kagit[1] + (kagit[2] - kagit[1]) * t - QPointF(60 + (i * 37) % 200, 0);
        p.drawPolygon(QPolygonF({sol, sag, sag + QPointF(0, 11), sol + QPointF(0, 11)}));
    }
    p.end();
    ASSERT_TRUE(foto.save(qyol(hedef), "JPEG", 90));
}

// A photo with no sheet in it: sky, a hill, a sun.
void manzara_fotografi(const fs::path& hedef)
{
    QImage foto(1600, 1200, QImage::Format_RGB888);
    QPainter p(&foto);
    QLinearGradient gok(0, 0, 0, 1200);
    gok.setColorAt(0, QColor(90, 140, 210));
    gok.setColorAt(1, QColor(220, 200, 160));
    p.fillRect(foto.rect(), gok);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 120, 50));
    p.drawEllipse(QPoint(600, 1300), 1100, 500);
    p.setBrush(QColor(250, 230, 150));
    p.drawEllipse(QPoint(1200, 250), 90, 90);
    p.end();
    ASSERT_TRUE(foto.save(qyol(hedef), "JPEG", 90));
}

struct BelgeOrtami : Ortam {
    // The page's status once a job has ended ("✔ …" or "⚠ …").
    bool sonuc_bekle()
    {
        return bekle([&] {
            const QString t = sayfa->_ayir_durum->text();
            return t.startsWith(QStringLiteral("✔")) || t.startsWith(QStringLiteral("⚠"));
        });
    }
    // Right click on the cell at `idx`: the context menu's rows.
    QStringList sag_tik(int idx)
    {
        fare(QEvent::MouseButtonPress, merkez(idx), Qt::RightButton);
        const QStringList satirlar = menu_satirlari();
        if (sayfa->_ayir_menu)
            sayfa->_ayir_menu->close();
        return satirlar;
    }
    bool komut_var(int idx)
    {
        for (const QString& s : sag_tik(idx))
            if (s.contains(KOMUT))
                return true;
        return false;
    }
    void sec(std::initializer_list<int> konumlar)
    {
        sayfa->_ayir_secili.clear();
        for (int i : konumlar)
            sayfa->_ayir_secili.insert(sayfa->_ayir_verileri[static_cast<std::size_t>(i)].id);
        sayfa->_ayir_stiller_tazele();
    }
};

} // namespace

TEST(AyirBelge, FotograftanGelenSayfaDuzelirGeriAlinirPdfSayfasinaDokunulmaz)
{
    BelgeOrtami o;
    kagit_fotografi(o.k / "dilekce.jpg");
    o.yukle({o.pdf("a.pdf", 2), o.k / "dilekce.jpg"});
    ASSERT_EQ(o.sayfa->_ayir_verileri.size(), 3u);
    const SayfaHavuzu once = o.sayfa->_ayir_verileri;
    EXPECT_FALSE(o.sayfa->kaynak_resim(once[0]));
    EXPECT_EQ(o.sayfa->kaynak_resim(once[2]), o.k / "dilekce.jpg");

    // Pages of a PDF alone: nothing to straighten, no entry. With the photo among
    // the selection, the entry counts only the photo's page.
    o.sec({0, 1});
    EXPECT_FALSE(o.komut_var(0));
    o.sec({0, 2});
    EXPECT_TRUE(o.sag_tik(2).contains("dondur|" + KOMUT + "|"));

    o.sayfa->_ayir_belge_duzelt();
    ASSERT_TRUE(o.sonuc_bekle());
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), QStringLiteral("✔ 1 sayfa belge gibi düzeltildi"));
    const SayfaHavuzu sonra = o.sayfa->_ayir_verileri;
    ASSERT_EQ(sonra.size(), 3u);
    EXPECT_EQ(sonra[0], once[0]);
    EXPECT_EQ(sonra[1], once[1]);
    const SayfaKaydi& yeni = sonra[2];
    EXPECT_NE(yeni.id, once[2].id);
    EXPECT_NE(yeni.path, once[2].path);
    EXPECT_TRUE(fs::exists(yeni.path));
    EXPECT_EQ(yeni.dosya_adi, "dilekce.jpg");
    EXPECT_EQ(o.sayfa->kaynak_resim(yeni), o.k / "dilekce.jpg");
    EXPECT_EQ(o.sayfa->_ayir_secili, (std::set<std::string>{once[0].id, yeni.id}));
    EXPECT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    EXPECT_TRUE(o.kabuk.toastlar.empty());

    o.sayfa->_ayir_geri_al();
    EXPECT_EQ(o.sayfa->_ayir_verileri, once);
    EXPECT_EQ(o.sayfa->_ayir_secili, (std::set<std::string>{once[2].id}));
    EXPECT_TRUE(bekle([&] { return o.hepsi_resimli(); }));
    o.sayfa->_ayir_yinele();
    EXPECT_EQ(o.sayfa->_ayir_verileri, sonra);
}

// With the setting on, photos are straightened as they load: a photo with no
// sheet in it is taken as it is and the load says so. "Belge Gibi Düzelt" then
// has nothing new to make: the page of the sheet is straightened already, the
// landscape stays as it is and the user hears why again; neither is an undo step.
TEST(AyirBelge, AyarAcikkenYuklenenFotograflarDuzelirKagitsizOlanSoylenir)
{
    BelgeOrtami o;
    o.kabuk.donusturucu()->belge_duzeltme(BelgeGorunumu::gri);
    kagit_fotografi(o.k / "dilekce.jpg");
    manzara_fotografi(o.k / "bahce.jpg");
    o.yukle({o.k / "dilekce.jpg", o.k / "bahce.jpg"});
    const QString notu = QStringLiteral("⚠ bahce.jpg: ") + QString::fromUtf8(BELGE_BULUNAMADI);
    ASSERT_EQ(o.kabuk.toastlar.size(), 1u);
    EXPECT_EQ(o.kabuk.toastlar[0].mesaj, notu);
    EXPECT_EQ(o.kabuk.toastlar[0].renk, RENK.uyari);
    const SayfaHavuzu once = o.sayfa->_ayir_verileri;
    ASSERT_EQ(once.size(), 2u);

    o.sec({0});
    o.sayfa->_ayir_belge_duzelt();
    ASSERT_TRUE(o.sonuc_bekle());
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), QStringLiteral("✔ Sayfalar zaten belge gibi düzeltilmiş"));

    o.sec({1});
    o.sayfa->_ayir_belge_duzelt();
    ASSERT_TRUE(o.sonuc_bekle());
    EXPECT_EQ(o.sayfa->_ayir_durum->text(), QStringLiteral("⚠ Hiçbir sayfa düzeltilmedi"));
    ASSERT_EQ(o.kabuk.toastlar.size(), 2u);
    EXPECT_EQ(o.kabuk.toastlar[1].mesaj, notu);

    EXPECT_EQ(o.sayfa->_ayir_verileri, once);
    o.sayfa->_ayir_geri_al();   // the load's step
    EXPECT_TRUE(o.sayfa->_ayir_verileri.empty());
}
