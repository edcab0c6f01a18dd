// The compact rewrite: what no reader draws goes, the pages keep their text and
// look, and a file it cannot make smaller, or cannot read, stays byte for byte.

#include "fikstur.hpp"
#include "kopya_fikstur.hpp"
#include "tasiyan_pdf.hpp"

#include "pdf/belge.hpp"
#include "pdf/tutamak.hpp"
#include "pdf/sikilastir.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// An XMP packet with a title and, under the namespace prefix `onek`, page
// thumbnails as XMP writers put them (a base64 JPEG each).
std::string xmp(const std::string& onek)
{
    const std::string resim = "<" + onek + "GImg:image>" + std::string(3000, 'Q') + "</" + onek + "GImg:image>";
    return "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "  <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Bordro 2026</rdf:li></rdf:Alt></dc:title>\n"
           "  <" + onek + ":Thumbnails>\n   <rdf:Alt><rdf:li rdf:parseType=\"Resource\">" + resim +
           "</rdf:li></rdf:Alt>\n  </" + onek + ":Thumbnails>\n"
           "  <xmp:CreatorTool>Yazar</xmp:CreatorTool>\n"
           "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

// The /Metadata stream of page `sayfa`, or of the catalog for -1.
std::string metadata(const pdf::Belge& b, int sayfa)
{
    const pdf::TamponTutamak veri(pdf::mu([&](fz_context* c) {
        pdf_obj* sahibi = sayfa < 0 ? pdf_dict_get(c, pdf_trailer(c, b.pdf()), PDF_NAME(Root))
                                    : pdf_lookup_page_obj(c, b.pdf(), sayfa);
        return pdf_load_stream(c, pdf_dict_get(c, sahibi, PDF_NAME(Metadata)));
    }));
    unsigned char* bas = nullptr;
    const std::size_t n = fz_buffer_storage(pdf::baglam(), veri.get(), &bas);
    return std::string(reinterpret_cast<const char*>(bas), n);
}

// Two pages of text sharing one font, written loosely: a thumbnail and an
// application's private data on the first page, an unused font and an unused
// image among the shared resources, no stream compressed; XMP metadata with page
// thumbnails on the document and its first page.
std::string gevsek_pdf()
{
    std::string metin;
    for (int i = 0; i < 40; ++i)
        metin += "BT /F1 11 Tf 60 " + std::to_string(780 - 15 * i) + " Td (Satir " + std::to_string(i) +
                 ": bordro, maas ve odeme) Tj ET\n";
    std::string resim(64 * 64 * 3, '\x80');
    const std::string kaynaklar =
        "/Resources << /Font << /F1 5 0 R /F2 6 0 R >> /XObject << /Im0 8 0 R >> >>";
    return numarali_pdf({
        {1, "<< /Type /Catalog /Pages 2 0 R /Metadata 10 0 R >>"},
        {2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"},
        {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 7 0 R " + kaynaklar +
                " /Thumb 8 0 R /PieceInfo << /Uygulama << /Private (gizli veri) >> >> /Metadata 11 0 R >>"},
        {4, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 9 0 R " + kaynaklar + " >>"},
        {5, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"},
        {6, "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"},
        {7, akis(metin)},
        {8, akis(resim, "/Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceRGB "
                        "/BitsPerComponent 8")},
        {9, akis(metin + "BT /F1 11 Tf 60 100 Td (Ikinci sayfa) Tj ET\n")},
        {10, akis(xmp("xmp"), "/Type /Metadata /Subtype /XML")},
        {11, akis(xmp("xap"), "/Type /Metadata /Subtype /XML")},
    });
}

} // namespace

TEST(Sikilastir, GorunmeyeniAtarSayfalariVeMetniKorurDosyayiKucultur)
{
    GeciciKlasor k;
    const fs::path a = k / "a.pdf", b = k / "b.pdf";
    dosya_yaz(a, gevsek_pdf());
    fs::copy_file(a, b);

    ASSERT_TRUE(pdf::sikilastir(b));

    EXPECT_LT(fs::file_size(b), fs::file_size(a) / 3);
    EXPECT_EQ(qpdf_denetle(b), "");
    const std::string yeni = dosya_oku(b);
    EXPECT_NE(yeni.find("/ObjStm"), std::string::npos); // objects packed into streams
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(sayfa_metni(b, s), sayfa_metni(a, s));
        EXPECT_LT(goruntu_farki(mupdf_ciz(b, s), mupdf_ciz(a, s)), 0.01);
        for (const char* anahtar : {"Thumb", "PieceInfo"})
            EXPECT_FALSE(sayfa_degeri(b, s, anahtar).has_value()) << anahtar;
        const std::optional<std::string> kaynak = sayfa_degeri(b, s, "Resources");
        ASSERT_TRUE(kaynak.has_value());
        EXPECT_EQ(kaynak->find("/F2"), std::string::npos) << *kaynak;
        EXPECT_EQ(kaynak->find("/Im0"), std::string::npos) << *kaynak;
        EXPECT_NE(kaynak->find("/F1"), std::string::npos) << *kaynak;
    }
    // The metadata stays, without its thumbnails.
    const pdf::Belge belge = pdf::Belge::ac(b);
    for (int sahibi : {-1, 0}) {
        SCOPED_TRACE(sahibi);
        const std::string m = metadata(belge, sahibi);
        EXPECT_EQ(m.find("GImg"), std::string::npos) << m;
        EXPECT_EQ(m.find("Thumbnails"), std::string::npos) << m;
        for (const char* kalan : {"Bordro 2026", "<xmp:CreatorTool>Yazar</xmp:CreatorTool>", "<?xpacket end"})
            EXPECT_NE(m.find(kalan), std::string::npos) << kalan;
    }
}

TEST(Sikilastir, KucultemedigiVeOkuyamadigiDosyaOlduguGibiKalir)
{
    GeciciKlasor k;
    dosya_yaz(k / "a.pdf", gevsek_pdf());
    ASSERT_TRUE(pdf::sikilastir(k / "a.pdf"));
    dosya_yaz(k / "bozuk.pdf", "%PDF-1.7\nbu bir PDF degil\n");
    for (const char* ad : {"a.pdf", "bozuk.pdf"}) {
        SCOPED_TRACE(ad);
        const std::string once = dosya_oku(k / ad);
        EXPECT_FALSE(pdf::sikilastir(k / ad));
        EXPECT_EQ(dosya_oku(k / ad), once);
        EXPECT_EQ(klasordeki_dosyalar(k.yol()).size(), 2u); // no trial file left behind
    }
}
