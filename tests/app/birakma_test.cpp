// Drop routing, row by row: which paths each mode takes and what it says when it
// takes none.

#include "kabuk_ortami.hpp"

#include "app/birakma.hpp"
#include "app/kabul.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

const QString DESTEKLENEN_YOK = "Desteklenen dosya yok (PDF / resim / Word / sunum)";
const QString KLASOR_BIRAKIN = "Buraya klasör bırakın (dosya değil)";
const QString PDF_BIRAKIN = "Sıkıştırma için PDF bırakın";

} // namespace

TEST(Birakma, HerModunSatiri)
{
    GeciciKlasor k;
    for (const char* ad : {"a.pdf", "B.PDF", "c.docx", "d.jpg", "not.txt", "e.exe", "boşluklu ad.pdf"})
        dosya_yaz(k / ad, "x");
    fs::create_directories(k / "klasör1");
    fs::create_directories(k / "klasör2");
    fs::create_directories(k / "evrak.pdf.d");
    const auto p = [&](const char* ad) { return k / ad; };

    const struct {
        const char* ad;
        QString mod;
        bool tam;   // the converter's table, or the PDF-only state
        std::vector<fs::path> birakilan;
        std::vector<fs::path> alinan;
        QString uyari;
    } durumlar[] = {
        {"edit takes every supported kind in drop order", MOD_AYIR, true,
         {p("c.docx"), p("e.exe"), p("a.pdf"), p("d.jpg")}, {p("c.docx"), p("a.pdf"), p("d.jpg")}, ""},
        {"edit: nothing supported", MOD_AYIR, true, {p("e.exe")}, {}, DESTEKLENEN_YOK},
        {"edit: a folder is no file", MOD_AYIR, true, {p("klasör1")}, {}, DESTEKLENEN_YOK},
        {"edit: a path with blanks is one item", MOD_AYIR, true, {p("boşluklu ad.pdf")}, {p("boşluklu ad.pdf")}, ""},
        {"edit, PDF-only: only PDFs", MOD_AYIR, false, {p("c.docx"), p("B.PDF"), p("d.jpg")}, {p("B.PDF")}, ""},
        {"edit, PDF-only: a Word file alone", MOD_AYIR, false, {p("c.docx")}, {}, DESTEKLENEN_YOK},
        {"merge as edit", MOD_BIRLESTIR, true, {p("not.txt"), p("klasör1")}, {p("not.txt")}, ""},
        {"merge: nothing supported", MOD_BIRLESTIR, true, {p("e.exe"), p("klasör2")}, {}, DESTEKLENEN_YOK},
        {"merge, PDF-only", MOD_BIRLESTIR, false, {p("not.txt"), p("a.pdf")}, {p("a.pdf")}, ""},
        {"compress: capitals taken", MOD_SIKISTIR, true, {p("B.PDF"), p("a.pdf")}, {p("B.PDF"), p("a.pdf")}, ""},
        {"compress: a Word file alone", MOD_SIKISTIR, true, {p("c.docx")}, {}, PDF_BIRAKIN},
        {"compress: other kinds dropped silently", MOD_SIKISTIR, true, {p("c.docx"), p("a.pdf")}, {p("a.pdf")}, ""},
        {"payroll: the first folder only", MOD_MAAS, true, {p("a.pdf"), p("klasör2"), p("klasör1")}, {p("klasör2")}, ""},
        {"payroll: files only", MOD_MAAS, true, {p("a.pdf"), p("c.docx")}, {}, KLASOR_BIRAKIN},
        {"payroll: a missing folder", MOD_MAAS, true, {p("yok")}, {}, KLASOR_BIRAKIN},
    };
    for (const auto& d : durumlar) {
        const BirakmaKarari karar = birakma_karari(
            d.mod, d.birakilan, [&](const fs::path& y) { return uzanti_tablolari(d.tam).kabul_eder(y); });
        EXPECT_EQ(karar.alinanlar, d.alinan) << d.ad;
        EXPECT_EQ(karar.uyari, d.uyari) << d.ad;
    }
}
