// The "Birleştir" page driven as a user would: dialogs answered in advance,
// buttons clicked, the UI queue run, background jobs waited for.

#include "kabuk_ortami.hpp"

#include "app/hata_penceresi.hpp"
#include "merge/birlestir_sayfasi.hpp"
#include "pdf/belge.hpp"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// The page is built on kabuk, so kabuk must be declared before it: members are constructed in this
// order and destroyed in reverse.
struct Ortam {
    SahteKabuk kabuk;
    BirlestirSayfasi sayfa{kabuk, kabuk.pencere()};
    GeciciKlasor k;

    // Adds files through the dialog and waits for the summary.
    void ekle(std::vector<fs::path> dosyalar)
    {
        // The answer has to be queued before _birlestir_sec() opens the dialog, since nobody is
        // there to pick files.
        kabuk.sahte_diyaloglar().dosya_cevaplari.push_back(std::move(dosyalar));
        sayfa._birlestir_sec();
        ASSERT_TRUE(bekle([&] { return sayfa._birlestir_durum->text().startsWith("✔"); }));
    }

    // Merges into `hedef` and waits until the job has finished.
    void birlestir(std::optional<fs::path> hedef)
    {
        // Toasts pile up over a test, so the end of this job is seen as one more than before the
        // call. The status label would not do: after a failed save it still reads "⏳
        // Birleştiriliyor...".
        const size_t toast_sayisi = kabuk.toastlar.size();
        kabuk.sahte_diyaloglar().kayit_cevaplari.push_back(std::move(hedef));
        sayfa._birlestir_isle();
        // isHidden() tells whether the bar itself was hidden, which also works in tests that never
        // show the page; there isVisible() would be false all along.
        ASSERT_TRUE(bekle([&] { return kabuk.toastlar.size() > toast_sayisi && sayfa._birlestir_progress->isHidden(); }));
    }

    // Row texts as shown: "badge|name|pages".
    std::vector<QString> satirlar()
    {
        std::vector<QString> sonuc;
        for (QFrame* satir : sayfa._birlestir_liste->widget()->findChildren<QFrame*>(
                 QStringLiteral("birlestirSatiri"), Qt::FindDirectChildrenOnly)) {
            // isVisibleTo() asks whether the row would show if the list did, so rows count even
            // while the page is not on screen, and only rows hidden themselves are left out.
            if (!satir->isVisible() && !satir->isVisibleTo(sayfa._birlestir_liste->widget()))
                continue;
            QStringList parcalar;
            for (QLabel* l : satir->findChildren<QLabel*>())
                parcalar << l->text();
            sonuc.push_back(parcalar.join('|'));
        }
        return sonuc;
    }

    // `satir` counts from 0 over the rows not hidden, while the badges count from 1. Gives nullptr
    // when there is no such row or it has no button with that text.
    QPushButton* satir_dugmesi(int satir, const QString& metin)
    {
        int i = 0;
        for (QFrame* s : sayfa._birlestir_liste->widget()->findChildren<QFrame*>(
                 QStringLiteral("birlestirSatiri"), Qt::FindDirectChildrenOnly)) {
            if (!s->isVisibleTo(sayfa._birlestir_liste->widget()))
                continue;
            if (i++ == satir)
                for (QPushButton* d : s->findChildren<QPushButton*>())
                    if (d->text() == metin)
                        return d;
        }
        return nullptr;
    }
};

} // namespace

TEST(BirlestirSayfasi, CevrilemeyenDosyaEklenmezOzetVeHataPenceresiGosterilir)
{
    Ortam o;
    o.sayfa.show();
    pdf_yaz(o.k / "a.pdf", 2, "Alfa");
    dosya_yaz(o.k / "bozuk.pdf", "PDF degil");
    dosya_yaz(o.k / "not.txt", "Gamma\n");
    o.ekle({o.k / "a.pdf", o.k / "bozuk.pdf", o.k / "not.txt"});

    // The damaged file takes no number: not.txt gets badge 2, and the total is 2 + 1 = 3 pages.
    EXPECT_EQ(o.satirlar(), (std::vector<QString>{" 1 |a.pdf|2 s.", " 2 |not.txt|1 s."}));
    EXPECT_TRUE(o.sayfa._birlestir_durum->text().startsWith("✔ 2 evrak — toplam 3 sayfa"))
        << o.sayfa._birlestir_durum->text().toStdString();
    EXPECT_TRUE(o.sayfa._birlestir_durum->text().contains("1 dosya alınamadı"));
    ASSERT_EQ(o.kabuk.hata_pencereleri.size(), 1u);
    ASSERT_EQ(o.kabuk.hata_pencereleri[0].size(), 1u);
    EXPECT_EQ(o.kabuk.hata_pencereleri[0][0].isim, "bozuk.pdf");
    // Only the start is compared, because the cause after the colon varies with what the PDF
    // library reports.
    EXPECT_TRUE(o.kabuk.hata_pencereleri[0][0].sebep.startsWith("PDF açılamadı (dosya bozuk olabilir): "));

    // A second batch: the summary counts the whole list; deleting keeps the warning.
    o.ekle({o.k / "a.pdf"});
    EXPECT_TRUE(o.sayfa._birlestir_durum->text().startsWith("✔ 3 evrak — toplam 5 sayfa"));
    const QString once = o.sayfa._birlestir_durum->text();
    o.satir_dugmesi(0, "✕")->click();
    // Lets the work queued by the click run before the rows are read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(o.satirlar(), (std::vector<QString>{" 1 |not.txt|1 s.", " 2 |a.pdf|2 s."}));
    // The whole text stays, counts included: it still says 3 files and 5 pages while the list now
    // holds 2 files with 3 pages.
    EXPECT_EQ(o.sayfa._birlestir_durum->text(), once);

    o.sayfa._birlestir_temizle();
    EXPECT_TRUE(o.satirlar().empty());
    EXPECT_TRUE(o.sayfa._birlestir_durum->text().isEmpty());
}

TEST(BirlestirSayfasi, SiralamaSinirlardaDegismezVeBirlesikDosyaListeSirasinda)
{
    Ortam o;
    o.sayfa.show();
    pdf_yaz(o.k / "a.pdf", 1, "Alfa");
    pdf_yaz(o.k / "b.pdf", 2, "Beta");
    o.ekle({o.k / "a.pdf", o.k / "b.pdf", o.k / "a.pdf"});
    // Reads the page's own list instead of the row widgets, so the order can be checked without
    // running the event queue first.
    const auto isimler = [&] {
        std::vector<QString> s;
        for (const auto& k : o.sayfa._birlestir_dosyalar)
            s.push_back(k.orijinal_isim);
        return s;
    };
    // Up on the first row and down on the last have nowhere to go and must leave the order alone.
    o.satir_dugmesi(0, "↑")->click();
    o.satir_dugmesi(2, "↓")->click();
    EXPECT_EQ(isimler(), (std::vector<QString>{"a.pdf", "b.pdf", "a.pdf"}));
    o.satir_dugmesi(0, "↓")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(isimler(), (std::vector<QString>{"b.pdf", "a.pdf", "a.pdf"}));
    EXPECT_EQ(o.satirlar().front(), " 1 |b.pdf|2 s.");

    o.birlestir(o.k / "sonuc");   // typed without an extension
    EXPECT_EQ(o.kabuk.toastlar.back().mesaj, "✅ İşlem Tamamlandı");
    EXPECT_EQ(o.sayfa._birlestir_durum->text(), "✔ Kaydedildi.");
    const fs::path sonuc = o.k / "sonuc.pdf";
    ASSERT_TRUE(fs::exists(sonuc));
    // The list is now b, a, a: both pages of b.pdf come first, then the single page of a.pdf
    // twice, as a file added twice is merged twice.
    const char* beklenen[] = {"Beta 1", "Beta 2", "Alfa 1", "Alfa 1"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sayfa_metni(sonuc, i), beklenen[i]);
    EXPECT_EQ(o.kabuk.ayarlar()._son_klasor(), o.k.yol());
    EXPECT_EQ(o.sayfa._birlestir_dosyalar.size(), 3u);   // a merge keeps the list
}

TEST(BirlestirSayfasi, SilinmisPdfAtlanirKaydedilemeyenHedefHataVerir)
{
    Ortam o;
    pdf_yaz(o.k / "a.pdf", 1, "Alfa");
    pdf_yaz(o.k / "b.pdf", 1, "Beta");
    o.ekle({o.k / "a.pdf", o.k / "b.pdf"});
    // Removed after it was added, so the list still names it and the merge itself has to cope:
    // c.pdf gets the one page of b.pdf.
    fs::remove(o.k / "a.pdf");
    o.birlestir(o.k / "c.pdf");
    EXPECT_EQ(o.kabuk.toastlar.back().mesaj, "✅ İşlem Tamamlandı");
    EXPECT_EQ(pdf::Belge::ac(o.k / "c.pdf").sayfa_sayisi(), 1);

    o.birlestir(o.k / "olmayan klasör" / "c.pdf");
    EXPECT_TRUE(o.kabuk.toastlar.back().mesaj.startsWith("❌ Kaydedilemedi: "));
    // The cause shown after the prefix is limited to 60 characters, however long the error is.
    EXPECT_LE(o.kabuk.toastlar.back().mesaj.size(), QString("❌ Kaydedilemedi: ").size() + 60);
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.tehlike);
    EXPECT_EQ(o.sayfa._birlestir_durum->text(), "⏳ Birleştiriliyor...");
}

TEST(BirlestirSayfasi, BosListeVeVazgecilenDiyaloglar)
{
    Ortam o;
    o.sayfa._birlestir_isle();
    ASSERT_EQ(o.kabuk.toastlar.size(), 1u);
    EXPECT_EQ(o.kabuk.toastlar[0].mesaj, "Liste boş!");
    EXPECT_EQ(o.kabuk.toastlar[0].renk, RENK.uyari);
    // An empty list is refused before any dialog asks where to save.
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular.empty());

    o.sayfa._birlestir_sec();   // cancelled: nothing happens
    EXPECT_TRUE(o.sayfa._birlestir_durum->text().isEmpty());
    ASSERT_EQ(o.kabuk.sahte_diyaloglar().sorular.size(), 1u);
    // The filter has two entries parted by ";;": the supported extensions first, then every file.
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular[0].filtre.startsWith("Desteklenen Evraklar (*.pdf "));
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular[0].filtre.endsWith(";;Tüm Dosyalar (*.*)"));
}
