// Duplicate removal: what is equal is merged (through chains of references, with
// a stream's /Length read through its reference), and what only looks equal is
// not: two pages, streams whose bytes differ, streams when streams are left alone.

#include "bozuk_pdf.hpp"
#include "fikstur.hpp"
#include "tasiyan_pdf.hpp"

#include "pdf/baglam.hpp"
#include "pdf/kayit.hpp"
#include "pdf/tekrar.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

std::string akis(const std::string& sozluk, const std::string& veri)
{
    return "<< " + sozluk + " >>\nstream\n" + veri + "\nendstream";
}

// Three pages: the first two use fonts, images and contents that are copies of
// each other's (the fonts' files equal only once read, one of them through an
// indirect /Length); the third page is the second one word for word.
// The two content streams have equal dictionaries and lengths, not equal bytes.
std::string ikiz_pdf()
{
    const std::string sayfa = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources << /Font << /F %F 0 R >> "
                              "/XObject << /I %I 0 R >> >> /Contents %C 0 R >>";
    auto sayfa_yaz = [&](const char* f, const char* i, const char* c) {
        std::string s = sayfa;
        s.replace(s.find("%F"), 2, f);
        s.replace(s.find("%I"), 2, i);
        s.replace(s.find("%C"), 2, c);
        return s;
    };
    const std::string resim = "/Type /XObject /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceGray "
                              "/BitsPerComponent 8 /Length 2";
    return elle_pdf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
        sayfa_yaz("6", "8", "10"),
        sayfa_yaz("7", "9", "11"),
        sayfa_yaz("7", "9", "11"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Ortak /FontDescriptor 12 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Ortak /FontDescriptor 13 0 R >>",
        akis(resim, "AB"),
        akis(resim, "AB"),
        akis("/Length 3", "%a1"),
        akis("/Length 3", "%b2"),
        "<< /Type /FontDescriptor /FontName /Ortak /Flags 32 /FontFile 14 0 R >>",
        "<< /Type /FontDescriptor /FontName /Ortak /Flags 32 /FontFile 15 0 R >>",
        akis("/Length 4", "ABCD"),
        akis("/Length 16 0 R", "ABCD"),
        "4",
    });
}

// The object number page `sayfa` reaches by `yol` (each step a dictionary key).
int nesne(const Belge& belge, int sayfa, std::initializer_list<const char*> yol)
{
    return mu([&](fz_context* c) {
        pdf_obj* o = pdf_lookup_page_obj(c, belge.pdf(), sayfa);
        for (const char* ad : yol)
            o = pdf_dict_gets(c, o, ad);
        return pdf_to_num(c, o);
    });
}

TEST(TekrarlariBirlestir, EsitOlanBirlesirBenzeyenAyriKalir)
{
    GeciciKlasor k;
    dosya_yaz(k / "ikiz.pdf", ikiz_pdf());
    const struct {
        bool akislar;
        int birlesen;
    } durumlar[] = {
        // image 9 into 8; font file 15 into 14, which makes descriptor 13 equal
        // to 12 and then font 7 equal to 6
        {true, 4},
        // streams left alone: the font files stay two, and so do their users
        {false, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.akislar);
        Belge belge = Belge::ac(k / "ikiz.pdf");
        EXPECT_EQ(tekrarlari_birlestir(belge, d.akislar), d.birlesen);
        const bool birlesti = d.birlesen > 0;
        EXPECT_EQ(nesne(belge, 1, {"Resources", "Font", "F"}) == nesne(belge, 0, {"Resources", "Font", "F"}), birlesti);
        EXPECT_EQ(nesne(belge, 1, {"Resources", "XObject", "I"}) == 8, birlesti);
        // never merged: equal pages, contents of equal length and other bytes
        EXPECT_EQ(nesne(belge, 1, {}), 4);
        EXPECT_EQ(nesne(belge, 2, {}), 5);
        EXPECT_EQ(nesne(belge, 0, {"Contents"}), 10);
        EXPECT_EQ(nesne(belge, 1, {"Contents"}), 11);

        // What is saved is sound and has every page.
        const fs::path cikti = k / (d.akislar ? "4.pdf" : "3.pdf");
        kaydet(belge, cikti, KayitAyari::sikistirilmis(d.akislar ? 4 : 3));
        EXPECT_EQ(qpdf_denetle(cikti), "");
        EXPECT_EQ(geri_okunan_sayfa_sayisi(cikti), 3);
    }
}

} // namespace
