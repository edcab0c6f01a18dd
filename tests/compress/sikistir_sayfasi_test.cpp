// The "Sıkıştır" page on the stand-in shell: its widgets and texts, adding rows,
// the checks before a run, and whole runs through the real engine.

#include "compress/sikistir_sayfasi.hpp"
#include "compress/sikistirma.hpp"
#include "compress/sikistirma_isi.hpp"
#include "kabuk_ortami.hpp"
#include "resimli_pdf.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

struct Ortam {
    SahteKabuk kabuk;
    GeciciKlasor k;
    SikistirSayfasi sayfa{kabuk, kabuk.pencere()};

    // Reads a row back as the user sees it, from its labels: number, file name, size, and at index
    // 3 the result, which is empty until a run has filled it. idx counts rows from 0 and must name
    // an existing one, since at() does not accept an index out of range.
    QStringList satir_metinleri(int idx)
    {
        QStringList metinler;
        const auto satirlar = sayfa._sikistir_liste->findChildren<QFrame*>(QStringLiteral("sikistirSatiri"));
        for (QLabel* l : satirlar.at(idx)->findChildren<QLabel*>())
            metinler << l->text();
        return metinler;
    }
    int satir_sayisi()
    {
        // Widgets handed to deleteLater() remain children until their DeferredDelete event is
        // delivered. Delivering those events first, for all receivers, keeps rows of an earlier
        // draw out of the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return sayfa._sikistir_liste->findChildren<QFrame*>(QStringLiteral("sikistirSatiri")).size();
    }
    // An empty text when there was no toast, so a comparison fails cleanly instead of calling
    // back() on an empty list.
    QString son_toast() { return kabuk.toastlar.empty() ? QString() : kabuk.toastlar.back().mesaj; }
    void calistir_ve_bekle()
    {
        QTest::mouseClick(sayfa.btn_sikistir, Qt::LeftButton);
        ASSERT_TRUE(bekle([&] { return !sayfa.calisiyor(); }, std::chrono::seconds(120)));
    }
};

} // namespace

TEST(SikistirSayfasi, DugmelerEtiketlerVeBaslangicDurumu)
{
    Ortam o;
    EXPECT_EQ(o.sayfa.btn_ekle->text(), "📄 PDF Ekle");
    EXPECT_EQ(o.sayfa.btn_temizle->text(), "Listeyi Temizle");
    // Qt reads a single & in a button's text as a shortcut mark and draws && as one &, so the raw
    // text is folded before comparing.
    EXPECT_EQ(o.sayfa.btn_sikistir->text().replace("&&", "&"), "🗜  Sıkıştır & Kaydet"); // as shown
    EXPECT_EQ(o.sayfa.btn_sikistir->height(), 44);
    // Stops the test here if a button is missing, because the lines below index the list. The
    // other tests reach the target mode as index 2.
    ASSERT_EQ(o.sayfa.mod_dugmeleri.size(), 3u);
    EXPECT_EQ(o.sayfa.mod_dugmeleri[0]->text(), "Maksimum Küçültme (görüntüye çevirir, en küçük dosya)");
    EXPECT_EQ(o.sayfa.mod_dugmeleri[1]->text(), "Metni Koru (orta küçültme, yazılar seçilebilir kalır)");
    EXPECT_EQ(o.sayfa.mod_dugmeleri[2]->text(), "Toplam Hedef Boyuta Sığdır:");
    EXPECT_EQ(o.sayfa._sikistir_mod(), "maks");
    EXPECT_EQ(o.sayfa._sikistir_hedef_mb->text(), "80");
    EXPECT_EQ(o.sayfa._sikistir_hedef_mb->width(), 56);
    // isHidden() asks about the bar itself; isVisible() would also be false whenever a parent is
    // not shown, and so prove nothing.
    EXPECT_TRUE(o.sayfa._sikistir_progress->isHidden());
    QStringList etiketler;
    for (QLabel* l : o.sayfa.findChildren<QLabel*>())
        etiketler << l->text();
    for (const char* metin : {"Sıkıştırma Modu:", "MB", "Sıkıştırılacak PDF'ler (sürükle-bırak da yapabilirsiniz)"})
        EXPECT_TRUE(etiketler.contains(QString::fromUtf8(metin))) << metin;
}

TEST(SikistirSayfasi, EklemeAyniYoluIkinciKezAlmazOkunamayaniAtlarSatirlariCizer)
{
    Ortam o;
    pdf_yaz(o.k / "a.pdf", 2);
    pdf_yaz(o.k / "b.pdf", 3);
    // One readable file and one that was never created. With the drop below, four paths go in and
    // two rows come out: yok.pdf is skipped and the second a.pdf is a duplicate.
    o.kabuk.sahte_diyaloglar().dosya_cevaplari.push_back({o.k / "a.pdf", o.k / "yok.pdf"});
    QTest::mouseClick(o.sayfa.btn_ekle, Qt::LeftButton);
    o.sayfa.birakilanlari_al({o.k / "a.pdf", o.k / "b.pdf"}); // the same file dropped again
    ASSERT_EQ(o.sayfa._sikistir_dosyalar.size(), 2u);
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular.at(0).filtre, "PDF Dosyası (*.pdf)");
    EXPECT_EQ(o.kabuk._son_klasor(), o.k.yol());
    EXPECT_EQ(o.satir_sayisi(), 2);
    const double a = _mb(o.k / "a.pdf");
    EXPECT_EQ(o.satir_metinleri(0),
              (QStringList{" 1 ", "a.pdf", QString::number(a, 'f', 2) + " MB", ""}));
    // The total is added up from the unrounded sizes and rounded once, to one decimal, while the
    // rows show two.
    EXPECT_EQ(o.sayfa._sikistir_durum->text(),
              QStringLiteral("2 dosya — toplam %1 MB").arg(QString::number(a + _mb(o.k / "b.pdf"), 'f', 1)));

    // "✕" on the first row, then "Listeyi Temizle".
    auto silme = o.sayfa._sikistir_liste->findChildren<QPushButton*>();
    // The row count above has already flushed pending deletions, so the first button found belongs
    // to the first row on show.
    QTest::mouseClick(silme.at(0), Qt::LeftButton);
    ASSERT_EQ(o.sayfa._sikistir_dosyalar.size(), 1u);
    EXPECT_EQ(o.sayfa._sikistir_dosyalar[0].yol, o.k / "b.pdf");
    EXPECT_EQ(o.satir_sayisi(), 1);
    QTest::mouseClick(o.sayfa.btn_temizle, Qt::LeftButton);
    EXPECT_TRUE(o.sayfa._sikistir_dosyalar.empty());
    EXPECT_EQ(o.satir_sayisi(), 0);
    EXPECT_EQ(o.sayfa._sikistir_durum->text(), "");
}

TEST(SikistirSayfasi, BosListeVeGecersizHedefUyarirKlasorSorulmaz)
{
    Ortam o;
    QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
    EXPECT_EQ(o.son_toast(), "Liste boş! PDF ekleyin veya sürükleyin.");
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.uyari);

    pdf_yaz(o.k / "a.pdf", 1);
    o.sayfa._sikistir_ekle({o.k / "a.pdf"});
    o.sayfa.mod_dugmeleri[2]->click();
    // Empty, not a number, zero, negative, and a 7 followed by the letter O: a text that merely
    // starts with a number is refused too.
    for (const char* metin : {"", "abc", "0", "-5", "7O"}) {
        o.sayfa._sikistir_hedef_mb->setText(QString::fromUtf8(metin));
        // Every round expects the same message, so a toast left from the round before would hide a
        // missing one.
        o.kabuk.toastlar.clear();
        QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
        EXPECT_EQ(o.son_toast(), "Geçerli bir hedef boyut girin (örn: 70)") << metin;
    }
    // Neither the empty list nor a bad target got as far as the folder dialog: both checks come
    // before it.
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular.empty());

    // A comma is a decimal mark; cancelling the folder dialog starts nothing.
    o.sayfa._sikistir_hedef_mb->setText(QStringLiteral("70,5"));
    o.kabuk.toastlar.clear();
    QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
    EXPECT_TRUE(o.kabuk.toastlar.empty());
    ASSERT_EQ(o.kabuk.sahte_diyaloglar().sorular.size(), 1u);
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular[0].baslik, "Sıkıştırılan dosyalar hangi klasöre kaydedilsin?");
    EXPECT_FALSE(o.sayfa.calisiyor());
}

TEST(SikistirSayfasi, MaksCalismasiSatirSonuclariOzetVeKlasor)
{
    Ortam o;
    // A page of text that rasterizing makes larger and keeping the text cannot
    // make smaller, and a file that cannot be read.
    pdf_yaz(o.k / "kucuk.pdf", 1, "Kucuk metin");
    dosya_yaz(o.k / "bozuk.pdf", "PDF degil");
    fs::create_directory(o.k / "cikti");
    // The broken file gets a row as well, unlike a missing one: only the run finds out that it
    // cannot be opened.
    o.sayfa._sikistir_ekle({o.k / "kucuk.pdf", o.k / "bozuk.pdf"});
    // Queued before the click, because the dialog asks for its answer while the click is being
    // handled.
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(o.k / "cikti");

    QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
    EXPECT_EQ(o.sayfa._sikistir_durum->text(), "⏳ Sıkıştırılıyor...");
    // A second start while the first runs is refused.
    QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
    EXPECT_EQ(o.son_toast(), "Sıkıştırma sürüyor, bitmesini bekleyin.");
    ASSERT_TRUE(bekle([&] { return !o.sayfa.calisiyor(); }, std::chrono::seconds(120)));

    const double once = _mb(o.k / "kucuk.pdf");
    // The output is named after its source with _kucuk added, hence kucuk_kucuk.pdf. Nothing was
    // gained, so it is a byte-for-byte copy.
    EXPECT_EQ(dosya_oku(o.k / "cikti" / "kucuk_kucuk.pdf"), dosya_oku(o.k / "kucuk.pdf"));
    EXPECT_EQ(o.sayfa._sikistir_dosyalar[0].sonuc, QString::fromStdString(satir_sonucu(once, once)));
    EXPECT_TRUE(o.sayfa._sikistir_dosyalar[0].sonuc.endsWith("(%0 küçüldü)"));
    // A row has room for the start of an error only: here the mark, a space and 30 characters,
    // ending in the middle of a word.
    EXPECT_EQ(o.sayfa._sikistir_dosyalar[1].sonuc, "❌ PDF açılamadı (dosya bozuk ola");
    EXPECT_EQ(o.satir_metinleri(1).at(3), "❌ PDF açılamadı (dosya bozuk ola");
    // The total before includes the unreadable file, the total after does not.
    const QString ozet = QString::fromStdString(ozet_metni(once + _mb(o.k / "bozuk.pdf"), once, 1, std::nullopt));
    EXPECT_EQ(o.sayfa._sikistir_durum->text(), ozet);
    EXPECT_EQ(o.son_toast(), ozet);
    // One failed file beside one that succeeded still ends in the success colour.
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.basari);
    EXPECT_TRUE(o.sayfa._sikistir_progress->isHidden());
    // The output folder is opened once for the whole run, not once per file.
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().acilanlar(), std::vector<fs::path>{o.k / "cikti"});
    EXPECT_EQ(o.kabuk._son_klasor(), o.k / "cikti");

    // A redraw shows the stored results again.
    o.sayfa._sikistir_listeyi_ciz();
    EXPECT_EQ(o.satir_metinleri(0).at(3), o.sayfa._sikistir_dosyalar[0].sonuc);
}

TEST(SikistirSayfasi, AsilanHedefUyariRengindeSilinenSatirinSonucuGosterilmez)
{
    Ortam o;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 800, 1100)}, "Tarama");
    p.kaydet(o.k / "a.pdf");
    pdf_yaz(o.k / "b.pdf", 2);
    o.sayfa._sikistir_ekle({o.k / "a.pdf", o.k / "b.pdf"});
    o.sayfa.mod_dugmeleri[2]->click();
    // About a kilobyte for both files together, far below what the scan can shrink to, so the
    // target is sure to be missed.
    o.sayfa._sikistir_hedef_mb->setText(QStringLiteral("0,001"));
    // The sources' own folder: the _kucuk names keep the outputs from landing on them.
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(o.k.yol());

    QTest::mouseClick(o.sayfa.btn_sikistir, Qt::LeftButton);
    o.sayfa._sikistir_sil(1); // removed while the run goes on: still written, shown nowhere
    ASSERT_TRUE(bekle([&] { return !o.sayfa.calisiyor(); }, std::chrono::seconds(120)));

    EXPECT_TRUE(fs::exists(o.k / "a_kucuk.pdf"));
    EXPECT_TRUE(fs::exists(o.k / "b_kucuk.pdf"));
    ASSERT_EQ(o.sayfa._sikistir_dosyalar.size(), 1u);
    EXPECT_TRUE(o.sayfa._sikistir_dosyalar[0].sonuc.startsWith("→ "));
    // The target is shown without decimals, so 0.001 reads as 0 MB.
    EXPECT_TRUE(o.sayfa._sikistir_durum->text().endsWith("  ⚠ hedef 0 MB aşıldı")) << o.sayfa._sikistir_durum->text().toStdString();
    // Both files were written, yet a missed target turns the toast to the warning colour.
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.uyari);
}
