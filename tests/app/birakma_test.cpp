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

// Each text is compared with the returned warning in full, so rewording one in the application
// makes its rows fail until it is changed here as well.
const QString DESTEKLENEN_YOK = "Desteklenen dosya yok (PDF / resim / Word / sunum)";
const QString KLASOR_BIRAKIN = "Buraya klasör bırakın (dosya değil)";
const QString PDF_BIRAKIN = "Sıkıştırma için PDF bırakın";

} // namespace

// Table-driven: each row sends one drop through birakma_karari and checks both the paths taken and
// the warning. In these rows the two exclude each other: a drop that yields at least one path has
// an empty warning even when other items were left out, and only a drop that yields none has a
// text.
TEST(Birakma, HerModunSatiri)
{
    GeciciKlasor k;
    // Every file holds just "x", so a row that expects a.pdf to be taken relies on its name and
    // not on real PDF content.
    for (const char* ad : {"a.pdf", "B.PDF", "c.docx", "d.jpg", "not.txt", "e.exe", "boşluklu ad.pdf"})
        dosya_yaz(k / ad, "x");
    fs::create_directories(k / "klasör1");
    fs::create_directories(k / "klasör2");
    fs::create_directories(k / "evrak.pdf.d");
    // Builds the path without touching the disk, which lets the last row use "yok", a name that is
    // never created.
    const auto p = [&](const char* ad) { return k / ad; };

    const struct {
        const char* ad;
        Mod mod;
        // Reaches the decision only through the callback below; the compress and payroll rows all
        // leave it true.
        bool tam;   // the converter's table, or the PDF-only state
        std::vector<fs::path> birakilan;
        // Compared as a vector, so order counts: B.PDF dropped before a.pdf must come back first,
        // and payroll takes klasör2 because it was dropped ahead of klasör1.
        std::vector<fs::path> alinan;
        QString uyari;
    } durumlar[] = {
        {"edit takes every supported kind in drop order", Mod::ayir, true,
         {p("c.docx"), p("e.exe"), p("a.pdf"), p("d.jpg")}, {p("c.docx"), p("a.pdf"), p("d.jpg")}, ""},
        {"edit: nothing supported", Mod::ayir, true, {p("e.exe")}, {}, DESTEKLENEN_YOK},
        {"edit: a folder is no file", Mod::ayir, true, {p("klasör1")}, {}, DESTEKLENEN_YOK},
        {"edit: a path with blanks is one item", Mod::ayir, true, {p("boşluklu ad.pdf")}, {p("boşluklu ad.pdf")}, ""},
        {"edit, PDF-only: only PDFs", Mod::ayir, false, {p("c.docx"), p("B.PDF"), p("d.jpg")}, {p("B.PDF")}, ""},
        {"edit, PDF-only: a Word file alone", Mod::ayir, false, {p("c.docx")}, {}, DESTEKLENEN_YOK},
        {"merge as edit", Mod::birlestir, true, {p("not.txt"), p("klasör1")}, {p("not.txt")}, ""},
        {"merge: nothing supported", Mod::birlestir, true, {p("e.exe"), p("klasör2")}, {}, DESTEKLENEN_YOK},
        {"merge, PDF-only", Mod::birlestir, false, {p("not.txt"), p("a.pdf")}, {p("a.pdf")}, ""},
        {"compress: capitals taken", Mod::sikistir, true, {p("B.PDF"), p("a.pdf")}, {p("B.PDF"), p("a.pdf")}, ""},
        {"compress: a Word file alone", Mod::sikistir, true, {p("c.docx")}, {}, PDF_BIRAKIN},
        {"compress: other kinds dropped silently", Mod::sikistir, true, {p("c.docx"), p("a.pdf")}, {p("a.pdf")}, ""},
        {"payroll: the first folder only", Mod::maas, true, {p("a.pdf"), p("klasör2"), p("klasör1")}, {p("klasör2")}, ""},
        {"payroll: files only", Mod::maas, true, {p("a.pdf"), p("c.docx")}, {}, KLASOR_BIRAKIN},
        {"payroll: a missing folder", Mod::maas, true, {p("yok")}, {}, KLASOR_BIRAKIN},
    };
    for (const auto& d : durumlar) {
        // The decision gets its test for supported kinds as a callback, so both tables can be
        // tried in one run without a converter being set up.
        const BirakmaKarari karar = birakma_karari(
            d.mod, d.birakilan, [&](const fs::path& y) { return uzanti_tablolari(d.tam).kabul_eder(y); });
        // The row's name is added to a failure message, and EXPECT lets the remaining rows run
        // after one fails.
        EXPECT_EQ(karar.alinanlar, d.alinan) << d.ad;
        EXPECT_EQ(karar.uyari, d.uyari) << d.ad;
    }
}
