/*
 * Checks how a file name gets its document type from its extension, and the two sets of extension
 * tables. Types are compared by the name tur_adi gives them, with nullopt standing for an
 * unsupported file. The tables come from uzanti_tablolari: true gives the full list, false leaves
 * PDF alone.
 */
#include "donusturucu/uzantilar.hpp"

#include <gtest/gtest.h>

namespace nurvela {
namespace {

TEST(Uzantilar, TurUzantidanBulunur)
{
    // Only the last suffix of the last path part counts, in either case: "a.b.tiff" is an image,
    // while "klasor.pdf/dosya" has no type. A single leading dot begins a name, not an extension,
    // so ".txt" has none but "..gizli.txt" does.
    const struct {
        const char* ad;
        std::optional<std::string_view> tur;
    } durumlar[] = {
        {"belge.pdf", "pdf"},        {"RAPOR.PDF", "pdf"},      {"SCAN.JPG", "resim"},
        {"scan.jpg", "resim"},       {"foto.Heic", "resim"},    {"a.b.tiff", "resim"},
        {"notes.TXT", "metin"},      {"mektup.docx", "word"},   {"eski.RTF", "word"},
        {"sunum.pptx", "sunum"},     {"slayt.odp", "sunum"},    {"report", std::nullopt},
        {"sheet.XLSX", std::nullopt}, {".txt", std::nullopt},   {"..gizli.txt", "metin"},
        {"klasor.pdf/dosya", std::nullopt},
    };
    for (const auto& d : durumlar) {
        const std::optional<DosyaTuru> tur = tur_bul(d.ad);
        EXPECT_EQ(tur ? std::optional<std::string_view>(tur_adi(*tur)) : std::nullopt, d.tur) << d.ad;
    }
}

TEST(Uzantilar, TablolarVeDiyalogFiltresi)
{
    EXPECT_EQ(DESTEKLENEN_UZANTILAR.size(), 19u);
    EXPECT_EQ(DIYALOG_FILTRESI, "*.pdf *.jpg *.jpeg *.jfif *.png *.bmp *.gif *.tif *.tiff *.webp *.heic "
                                "*.docx *.doc *.rtf *.odt *.pptx *.ppt *.odp *.txt");

    const UzantiTablolari& tam = uzanti_tablolari(true);
    EXPECT_EQ(tam.desteklenen, DESTEKLENEN_UZANTILAR);
    EXPECT_TRUE(tam.kabul_eder("/a/B.DOCX"));
    EXPECT_FALSE(tam.kabul_eder("/a/b.xlsx"));

    const UzantiTablolari& dar = uzanti_tablolari(false);
    EXPECT_EQ(dar.desteklenen, std::vector<std::string>{".pdf"});
    EXPECT_EQ(dar.diyalog_filtresi, "*.pdf");
    EXPECT_TRUE(dar.resim.empty() && dar.word.empty() && dar.sunum.empty() && dar.metin.empty());
    EXPECT_TRUE(dar.kabul_eder("/a/B.PDF"));
    EXPECT_FALSE(dar.kabul_eder("/a/b.jpg"));
}

} // namespace
} // namespace nurvela
