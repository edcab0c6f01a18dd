// The "Maaş Evrak" page on the stand-in shell: its widgets and texts, choosing,
// listing and clearing the folder, the checks before a run, and whole runs and
// strong passes through the real job.

#include "payroll/maas_sayfasi.hpp"

#include "compress/sikistirma.hpp"
#include "kabuk_ortami.hpp"
#include "maas_fikstur.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Member order matters: the page is built from the shell and its window, so kabuk comes first.
// Destruction runs the other way, so the page goes before the shell it was given.
struct Ortam {
    SahteKabuk kabuk;
    GeciciKlasor k;
    MaasSayfasi sayfa{kabuk, kabuk.pencere()};

    // Each found-file row as its label texts: icon, name, size.
    std::vector<QStringList> satirlar()
    {
        // Widgets handed to deleteLater() stay children of the list until their DeferredDelete
        // event is delivered. A null receiver delivers these events for every object, so rows of
        // an earlier listing do not show up in the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<QStringList> sonuc;
        for (QFrame* s : sayfa._maas_dosya_liste->findChildren<QFrame*>(QStringLiteral("maasSatiri"))) {
            QStringList metinler;
            for (QLabel* l : s->findChildren<QLabel*>())
                metinler << l->text();
            sonuc.push_back(metinler);
        }
        return sonuc;
    }
    // Takes every label in the list, also one outside a "maasSatiri" row, such as the message for
    // a folder with no accepted file. satirlar() would miss that one.
    QStringList liste_etiketleri()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList m;
        for (QLabel* l : sayfa._maas_dosya_liste->findChildren<QLabel*>())
            m << l->text();
        return m;
    }
    // A null string when no toast was shown, so a comparison fails normally instead of calling
    // back() on an empty vector.
    QString son_toast() { return kabuk.toastlar.empty() ? QString() : kabuk.toastlar.back().mesaj; }
    void bitene_kadar_bekle()
    {
        // ASSERT_TRUE leaves only this helper, not the calling test: after a timeout of 300
        // seconds the queue is not run and the test goes on with its own checks.
        ASSERT_TRUE(bekle([&] { return !sayfa.calisiyor(); }, std::chrono::seconds(300)));
        // The job may have ended with calls still queued in the shell, so they are run before the
        // caller looks at the log, the toasts or the opened folders.
        kabuk.kuyrugu_isle();
    }
};

TEST(MaasSayfasi, DugmelerEtiketlerVeBaslangicGunlugu)
{
    Ortam o;
    EXPECT_EQ(o.sayfa.btn_klasor->text(), "📁 Klasör Seç");
    EXPECT_EQ(o.sayfa.btn_temizle->text(), "Temizle");
    // Qt reads a single "&" in a button text as a shortcut mark, so a visible one is written "&&".
    // The replacement compares the text as the user sees it.
    EXPECT_EQ(o.sayfa.btn_isle->text().replace("&&", "&"),
              "▶  Türe Göre Birleştir, Sıkıştır & Kaydet (tür başına tek dosya)");
    EXPECT_EQ(o.sayfa.btn_isle->height(), 48);
    EXPECT_EQ(o.sayfa._maas_guclu_btn->text(),
              "⚡ HYS 80 MB Aşıldı — Güçlü Modda Tekrar Sıkıştır (sadece HYS dosyaları)");
    EXPECT_EQ(o.sayfa._maas_guclu_btn->height(), 40);
    // isHidden() tells whether the widget itself is hidden. isVisible() also depends on the
    // parents, so it would be false for any widget in a window that is not shown.
    EXPECT_TRUE(o.sayfa._maas_guclu_btn->isHidden());
    EXPECT_TRUE(o.sayfa._maas_progress->isHidden());
    EXPECT_EQ(o.sayfa._maas_progress->width(), 160);
    EXPECT_EQ(o.sayfa._maas_yol_lbl->text(), "Henüz seçilmedi");
    EXPECT_EQ(o.sayfa._maas_log->toPlainText(),
              "Hazır. Klasör seçip işlemi başlatın.\n"
              "Aynı türdeki evraklar (Terfi, Sendika...) TOPLU_Tur.pdf olarak\n"
              "tek dosyada birleştirilip sıkıştırılır.\n"
              "14 MB'ı aşan HYS dosyaları kalite bozulmadan\n"
              "TOPLU_Tur_1.pdf, TOPLU_Tur_2.pdf... olarak parçalanır.\n"
              "MaasCizelgesi ve Diger HYS'ye yüklenmediği için 80 MB hesabına katılmaz.\n");
    QStringList etiketler;
    for (QLabel* l : o.sayfa.findChildren<QLabel*>())
        etiketler << l->text();
    for (const char* metin : {"İşlenecek Klasör (klasörü buraya sürükleyebilirsiniz)", "Bulunan Dosyalar", "İşlem Günlüğü"})
        EXPECT_TRUE(etiketler.contains(QString::fromUtf8(metin))) << metin;
    EXPECT_TRUE(o.sayfa._maas_son_isler().empty());
    EXPECT_TRUE(o.sayfa._maas_parcalar().empty());
}

TEST(MaasSayfasi, DosyaSimgeleriVeRenkleri)
{
    // The rows fix the edge cases of the lookup: case does not count ("a.PDF"), only the part
    // after the last dot does ("a.tar.gz" is judged by "gz" and gets the general clip), and a name
    // without a dot is taken as its own extension ("pdf"). "odp" gets the clip too, unlike "pptx".
    const struct {
        const char* ad;
        const char* simge;
        const char* renk;
    } durumlar[] = {
        {"a.pdf", "📄", "#333333"},      {"a.PDF", "📄", "#333333"},     {"a.docx", "📝", "#2980b9"},
        {"a.RTF", "📝", "#2980b9"},      {"a.odt", "📝", "#2980b9"},     {"a.pptx", "📊", "#d35400"},
        {"a.odp", "📎", "#666666"},      {"a.txt", "📃", "#666666"},     {"Scan.JPG", "🖼", "#8e44ad"},
        {"a.heic", "🖼", "#8e44ad"},     {"a.jfif", "🖼", "#8e44ad"},    {"pdf", "📄", "#333333"},
        {"a.tar.gz", "📎", "#666666"},
    };
    for (const auto& d : durumlar) {
        const DosyaSimgesi s = maas_dosya_simgesi(d.ad);
        // The fields are C strings: EXPECT_STREQ compares their characters, where EXPECT_EQ would
        // compare the pointers.
        EXPECT_STREQ(s.simge, d.simge) << d.ad;
        EXPECT_STREQ(s.renk, d.renk) << d.ad;
    }
}

TEST(MaasSayfasi, KlasorSecListelerTemizleBosaltir)
{
    Ortam o;
    const fs::path kok = o.k / "okul";
    fs::create_directories(kok / "alt");
    pdf_yaz(kok / "b_1_Terfi.pdf", 1);
    dosya_yaz(kok / "notes.odp", "x");
    foto_yaz(kok / "Scan.JPG");
    // An earlier output in the source folder: it must be missing from the rows expected below.
    pdf_yaz(kok / "TOPLU_Terfi.pdf", 1);
    // The name holds markup on purpose, for the text format check on its label.
    dosya_yaz(kok / "alt" / "<b>x.txt", "metin");

    // Cancelled: nothing changes.
    o.sayfa._maas_klasor_sec();
    EXPECT_TRUE(o.sayfa._maas_klasor.empty());
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular.at(0).tur, "klasor");

    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(kok);
    QTest::mouseClick(o.sayfa.btn_klasor, Qt::LeftButton);
    EXPECT_EQ(o.sayfa._maas_klasor, kok);
    EXPECT_EQ(o.kabuk._son_klasor(), kok);
    EXPECT_EQ(o.sayfa._maas_yol_lbl->text(), qyol(kok));
    EXPECT_EQ(o.sayfa._maas_yol_lbl->styleSheet(), "color: #333333;");
    // The sizes of the generated PDF and photo are not fixed, so the expected text is worked out
    // from the files on disk. The two text files hold a few bytes and are simply "0.00 MB".
    auto mb = [&](const char* ad) { return QString::number(_mb(kok / ad), 'f', 2) + " MB"; };
    // Files of the root come first, capitals before small letters, then those of "alt", which are
    // shown by file name without their folder.
    const std::vector<QStringList> beklenen = {
        {"🖼", "Scan.JPG", mb("Scan.JPG")},
        {"📄", "b_1_Terfi.pdf", mb("b_1_Terfi.pdf")},
        {"📎", "notes.odp", "0.00 MB"},
        {"📃", "<b>x.txt", "0.00 MB"},
    };
    EXPECT_EQ(o.satirlar(), beklenen);
    for (QLabel* l : o.sayfa._maas_dosya_liste->findChildren<QLabel*>()) {
        if (l->text() == "<b>x.txt") {
            // With Qt's default of guessing the format, "<b>" could be taken as markup and vanish
            // from the shown name.
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
    }

    // "Temizle" leaves the log and a shown strong-mode button as they are.
    o.sayfa._maas_guclu_btn->show();
    const QString gunluk = o.sayfa._maas_log->toPlainText();
    QTest::mouseClick(o.sayfa.btn_temizle, Qt::LeftButton);
    EXPECT_TRUE(o.sayfa._maas_klasor.empty());
    EXPECT_EQ(o.sayfa._maas_yol_lbl->text(), "Henüz seçilmedi");
    EXPECT_TRUE(o.satirlar().empty());
    // An empty satirlar() alone would still allow a leftover message label; this rules that out
    // too.
    EXPECT_TRUE(o.liste_etiketleri().isEmpty());
    EXPECT_FALSE(o.sayfa._maas_guclu_btn->isHidden());
    EXPECT_EQ(o.sayfa._maas_log->toPlainText(), gunluk);

    // A dropped folder without an accepted file.
    fs::create_directories(o.k / "bos");
    o.sayfa.birakilanlari_al({o.k / "bos"});
    EXPECT_EQ(o.liste_etiketleri(), QStringList{"Uyumlu dosya bulunamadı."});
}

TEST(MaasSayfasi, KlasorYokkenUyarirCiktiSorulmazsaBaslamaz)
{
    Ortam o;
    QTest::mouseClick(o.sayfa.btn_isle, Qt::LeftButton);
    EXPECT_EQ(o.son_toast(), "Lütfen önce bir klasör seçin!");
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.uyari);
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().sorular.empty());

    fs::create_directories(o.k / "okul");
    o.sayfa.birakilanlari_al({o.k / "okul"});
    const QString gunluk = o.sayfa._maas_log->toPlainText();
    QTest::mouseClick(o.sayfa.btn_isle, Qt::LeftButton);   // the output dialog is cancelled
    // An assertion, because the next line indexes the first question. The earlier click without a
    // folder must not have asked one, so the count is exactly one.
    ASSERT_EQ(o.kabuk.sahte_diyaloglar().sorular.size(), 1u);
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().sorular[0].baslik, "Sıkıştırılan evraklar hangi klasöre kaydedilsin?");
    EXPECT_FALSE(o.sayfa.calisiyor());
    EXPECT_EQ(o.sayfa._maas_log->toPlainText(), gunluk);

    // The strong-mode button does nothing before a run.
    o.sayfa._maas_guclu_tekrar();
    EXPECT_FALSE(o.sayfa.calisiyor());
    EXPECT_EQ(o.sayfa._maas_log->toPlainText(), gunluk);
}

TEST(MaasSayfasi, CalismaGunlugeYazarKlasoruAcarGucluModTemizledenSonraDaCalisir)
{
    Ortam o;
    const fs::path kok = o.k / "okul";
    fs::create_directories(kok);
    // Two sources of type Terfi and one of type Diger: this gives the "3 evrak → 2 dosya" expected
    // in the log.
    pdf_yaz(kok / "a_1_Terfi.pdf", 2, "Terfi");
    foto_yaz(kok / "b_1_Terfi.jpg");
    pdf_yaz(kok / "c_1_Diger.pdf", 1, "Diger");
    o.sayfa.birakilanlari_al({kok});
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(kok);   // the source itself: Maas_Hazir

    QTest::mouseClick(o.sayfa.btn_isle, Qt::LeftButton);
    EXPECT_TRUE(o.sayfa.calisiyor());
    QTest::mouseClick(o.sayfa.btn_isle, Qt::LeftButton);   // refused while the first runs
    EXPECT_EQ(o.son_toast(), "Maaş evrak işlemi sürüyor, bitmesini bekleyin.");
    o.bitene_kadar_bekle();

    const fs::path hazir = kok / "Maas_Hazir";
    const QString gunluk = o.sayfa._maas_log->toPlainText();
    // Only the fixed beginning is compared, since the text goes on with a file size that can vary.
    EXPECT_TRUE(gunluk.startsWith("İşlem başlıyor...\n\n─── 3 evrak → 2 dosya ───\nÇıktı klasörü: " + qyol(hazir) +
                                  "\n\n  ✓ [HYS dışı] TOPLU_Diger.pdf: 1 evrak, "))
        << gunluk.toStdString();
    EXPECT_TRUE(gunluk.endsWith("HYS toplamı 80 MB limitinin altında. 👍\n")) << gunluk.toStdString();
    EXPECT_EQ(o.son_toast(), TOAST_VARSAYILAN);
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().acilanlar(), std::vector<fs::path>{hazir});
    EXPECT_TRUE(o.sayfa._maas_progress->isHidden());
    EXPECT_TRUE(o.sayfa._maas_guclu_btn->isHidden());
    ASSERT_EQ(o.sayfa._maas_son_isler().size(), 2u);

    // After "Temizle" the strong pass still works on the last run.
    QTest::mouseClick(o.sayfa.btn_temizle, Qt::LeftButton);
    // Called directly because the button is still hidden: the total stayed below 80 MB.
    o.sayfa._maas_guclu_tekrar();
    o.bitene_kadar_bekle();
    // Cuts off the first run's text, leaving what the strong pass added. This works only because
    // "Temizle" keeps the log.
    const QString guclu = o.sayfa._maas_log->toPlainText().mid(gunluk.size());
    // Measured after the pass, which rewrites the file. Diger is outside HYS, so this one file is
    // also the whole HYS total, shown with two decimals in its line and with one in the summary.
    const double terfi = _mb(hazir / "TOPLU_Terfi.pdf");
    EXPECT_EQ(guclu, "\n⚡ Güçlü mod başlıyor (120 DPI / %55 kalite)...\n\n"
                     "  ⚡ TOPLU_Terfi.pdf: → " + QString::number(terfi, 'f', 2) + " MB\n"
                     "\n─── Güçlü mod bitti ✅ — HYS toplamı: " + QString::number(terfi, 'f', 1) + " MB ───\n"
                     "80 MB limitinin altına inildi. 👍\n");
    EXPECT_EQ(o.kabuk.sahte_diyaloglar().acilanlar(), (std::vector<fs::path>{hazir, hazir}));
}

TEST(MaasSayfasi, KritikHataKirmiziToastVeGunluk)
{
    Ortam o;
    fs::create_directories(o.k / "okul");
    pdf_yaz(o.k / "okul" / "a.pdf", 1);
    // An ordinary file, later chosen as the output folder: no folder can be made there, so the run
    // ends in a critical error.
    dosya_yaz(o.k / "dosya", "klasör değil");
    o.sayfa.birakilanlari_al({o.k / "okul"});
    o.kabuk.sahte_diyaloglar().klasor_cevaplari.push_back(o.k / "dosya");
    QTest::mouseClick(o.sayfa.btn_isle, Qt::LeftButton);
    o.bitene_kadar_bekle();
    const QString gunluk = o.sayfa._maas_log->toPlainText();
    EXPECT_TRUE(gunluk.startsWith("İşlem başlıyor...\n\n\n❌ Kritik Hata: Çıktı klasörü oluşturulamadı: "))
        << gunluk.toStdString();
    EXPECT_TRUE(o.son_toast().startsWith("❌ Çıktı klasörü oluşturulamadı: "));
    // "❌ " takes two UTF-16 units, and at most 60 units of the message may follow, so the toast
    // holds 62 at most. The log is not held to this limit.
    EXPECT_LE(o.son_toast().size(), 2 + 60);
    EXPECT_EQ(o.kabuk.toastlar.back().renk, RENK.tehlike);
    EXPECT_TRUE(o.kabuk.sahte_diyaloglar().acilanlar().empty());
}

} // namespace
