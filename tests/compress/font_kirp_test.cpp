// Fonts embedded whole are cut to the glyphs the pages draw when the text is
// kept: the pages look the same in MuPDF and in poppler and give the same text,
// and a font a form fills its fields with stays whole.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "kopya_fikstur.hpp"
#include "pdf/kayit.hpp"
#include "pdf/tutamak.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Absolute paths of system fonts; the test skips itself when one of them is not installed.
const char* const SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* const MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

pdf::FontTutamak font_ac(const char* yol)
{
    return pdf::FontTutamak(pdf::mu([&](fz_context* c) { return fz_new_font_from_file(c, nullptr, yol, 0, 0); }));
}

// Appends a 400 x 300 point page (index -1 means the end). The caller keeps its own reference to
// kaynaklar; the page takes another.
void sayfa_ekle(pdf::Belge& b, pdf_obj* kaynaklar, const std::string& icerik)
{
    pdf::mu([&](fz_context* c) {
        fz_buffer* tampon = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(icerik.data()),
                                                           icerik.size());
        pdf_obj* sayfa = nullptr;
        // sayfa is assigned inside fz_try and read in fz_always. Without fz_var, the longjmp of an
        // error could leave it with a stale value.
        fz_var(sayfa);
        fz_try(c)
        {
            sayfa = pdf_add_page(c, b.pdf(), fz_make_rect(0, 0, 400, 300), 0, kaynaklar, tampon);
            pdf_insert_page(c, b.pdf(), -1, sayfa);
        }
        fz_always(c)
        {
            // The page tree holds its own reference by now, so this one is released; if
            // pdf_add_page failed, sayfa is still null and dropping it does nothing.
            pdf_drop_obj(c, sayfa);
            fz_drop_buffer(c, tampon);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
}

// Page 1 in a simple TrueType font (WinAnsi), page 2 in a CID-keyed one (glyph
// ids, as web editors write), both embedded whole; the form's font, whole too,
// writes a field's value on page 1.
void fontlu_pdf(const fs::path& yol)
{
    pdf::Belge b = pdf::Belge::yeni();
    pdf_document* d = b.pdf();
    const pdf::FontTutamak sans = font_ac(SANS), serif = font_ac(SERIF), mono = font_ac(MONO);
    std::string glifler;
    // The CID font is addressed by glyph id, two bytes a glyph, so each character becomes four hex
    // digits: glyph 36 would give 0024. The 28 characters here make 112 digits, and hex[8] holds
    // four plus the terminator.
    for (const char32_t k : std::u32string(U"Öğretmen maaşı: İşçi ödemesi")) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X",
                      pdf::mu([&](fz_context* c) { return fz_encode_character(c, serif.get(), static_cast<int>(k)); }));
        glifler += hex;
    }
    // Carries both resource dictionaries out of the one lambda that builds them, each with a
    // reference the caller must release.
    struct Kaynaklar {
        pdf_obj* bir;
        pdf_obj* iki;
    };
    const Kaynaklar k = pdf::mu([&](fz_context* c) {
        pdf_obj* f1 = pdf_add_simple_font(c, d, sans.get(), PDF_SIMPLE_ENCODING_LATIN);
        pdf_obj* f2 = pdf_add_cid_font(c, d, serif.get());
        pdf_obj* f3 = pdf_add_simple_font(c, d, mono.get(), PDF_SIMPLE_ENCODING_LATIN);
        Kaynaklar r{pdf_new_dict(c, d, 1), pdf_new_dict(c, d, 1)};
        pdf_obj* fontlar = pdf_dict_put_dict(c, r.bir, PDF_NAME(Font), 2);
        pdf_dict_puts(c, fontlar, "F1", f1);
        pdf_dict_puts(c, fontlar, "F3", f3);
        pdf_dict_puts(c, pdf_dict_put_dict(c, r.iki, PDF_NAME(Font), 1), "F2", f2);
        // The form is hung on the catalog with an empty Fields array: naming F3 in its default
        // resources (DR) is all that ties the font to the form.
        pdf_obj* form = pdf_dict_put_dict(c, pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root)), PDF_NAME(AcroForm), 2);
        pdf_dict_put_array(c, form, PDF_NAME(Fields), 0);
        // This is the same font object that page 1 uses, so cutting it for the page would cut it
        // for the form as well.
        pdf_dict_puts(c, pdf_dict_put_dict(c, pdf_dict_put_dict(c, form, PDF_NAME(DR), 1), PDF_NAME(Font), 1), "F3", f3);
        // The dictionaries hold their own references to the fonts, so the ones returned by the
        // pdf_add calls are dropped here.
        pdf_drop_obj(c, f1);
        pdf_drop_obj(c, f2);
        pdf_drop_obj(c, f3);
        return r;
    });
    // The handles take over the two references and release them when the function ends, after both
    // pages have been added.
    const pdf::NesneTutamak k1(k.bir), k2(k.iki);
    sayfa_ekle(b, k1.get(), "BT /F1 18 Tf 20 250 Td (Merhaba dunya, bordro 2026) Tj ET BT /F3 12 Tf 20 200 Td (Alan 42) Tj ET");
    // The angle brackets make it a hex string, so the glyph ids reach the font as raw two-byte
    // codes rather than text.
    sayfa_ekle(b, k2.get(), "BT /F2 18 Tf 20 250 Td <" + glifler + "> Tj ET");
    pdf::kaydet(b, yol, pdf::KayitAyari::sikistirilmis(1));
}
// The decoded length of each font file the pages' fonts embed, by font name.
std::map<std::string, std::size_t> font_dosyalari(const fs::path& yol)
{
    std::map<std::string, std::size_t> sonuc;
    const pdf::Belge b = pdf::Belge::ac(yol);
    for (int s = 0; s < b.sayfa_sayisi(); ++s) {
        // The returned dictionary is borrowed from the document, so it is not dropped and is valid
        // only while b is open.
        pdf_obj* fontlar = pdf::mu([&](fz_context* c) {
            return pdf_dict_getp(c, pdf_lookup_page_obj(c, b.pdf(), s), "Resources/Font");
        });
        for (int i = 0, n = pdf::mu([&](fz_context* c) { return pdf_dict_len(c, fontlar); }); i < n; ++i) {
            const char* ad = pdf::mu([&](fz_context* c) { return pdf_to_name(c, pdf_dict_get_key(c, fontlar, i)); });
            const std::size_t boy = pdf::mu([&](fz_context* c) {
                pdf_obj* f = pdf_dict_get_val(c, fontlar, i);
                // A CID-keyed font keeps its descriptor on its descendant, a simple font on
                // itself. For F1 and F3 there is no DescendantFonts, the lookups yield null, and f
                // is used.
                pdf_obj* y = pdf_array_get(c, pdf_dict_get(c, f, PDF_NAME(DescendantFonts)), 0);
                pdf_obj* dosya = pdf_dict_getp(c, y ? y : f, "FontDescriptor/FontFile2");
                // The stream is decoded before measuring, so a better deflate cannot pass for a
                // smaller font.
                fz_buffer* tampon = pdf_load_stream(c, dosya);
                const std::size_t uzunluk = fz_buffer_storage(c, tampon, nullptr);
                fz_drop_buffer(c, tampon);
                return uzunluk;
            });
            // Keyed by resource name alone: a name used on two pages would keep the later size.
            // The fixture gives each font its own name.
            sonuc[ad] = boy;
        }
    }
    return sonuc;
}

} // namespace

TEST(FontKirp, TamGomuluFontlarCizilenGliflereIner)
{
    for (const char* f : {SANS, SERIF, MONO})
        if (!fs::exists(f))
            GTEST_SKIP() << f << " is not installed";
    GeciciKlasor k;
    const fs::path a = k / "a.pdf", b = k / "b.pdf";
    fontlu_pdf(a);
    sikistir_metin_koru(a, b);

    const auto once = font_dosyalari(a), sonra = font_dosyalari(b);
    ASSERT_EQ(sonra.size(), 3u);
    // The drawn text needs only a few dozen glyphs of a font with thousands, so a fifth of the
    // size is a generous limit that an uncut font still fails.
    EXPECT_LT(sonra.at("F1"), once.at("F1") / 5);
    EXPECT_LT(sonra.at("F2"), once.at("F2") / 5);
    EXPECT_EQ(sonra.at("F3"), once.at("F3")); // a form may type any glyph into its field
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("sayfa " + std::to_string(s + 1));
        // The source is the reference for text and for both renderers, so a cut that damages
        // outlines, widths or character mapping shows up as a difference.
        EXPECT_EQ(sayfa_metni(b, s), sayfa_metni(a, s));
        EXPECT_LT(goruntu_farki(mupdf_ciz(b, s), mupdf_ciz(a, s)), 0.01);
        EXPECT_LT(goruntu_farki(poppler_ciz(b, s), poppler_ciz(a, s)), 0.01);
    }
    // Equal texts alone could both be wrong. The codes on page 2 are glyph ids, so finding this
    // word, with letters outside WinAnsi, shows that they still map back to Unicode.
    EXPECT_NE(sayfa_metni(b, 1).find("maaşı"), std::string::npos) << sayfa_metni(b, 1);
}
