// The front door: refusals, PDF validation, temporary names, short failure texts.

#include "donusturucu/donusturucu.hpp"

#include "bozuk_pdf.hpp"
#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "pdf/sayfa_agaci.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;

// Returns the text of the refusal so that tables can compare it. A conversion that succeeds gives
// a marker unlike the expected texts, and an exception of another type passes through and fails
// the test.
std::string hata_mesaji(Donusturucu& d, const fs::path& yol)
{
    try {
        d.pdf_yap(yol);
    } catch (const DonusumHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

// Sources and the converter's output live in separate folders, so an empty gecici proves that
// nothing was left behind. gecici must stay declared before donusturucu, whose initialiser uses
// its path.
class Kapi : public ::testing::Test {
protected:
    GeciciKlasor kaynaklar;
    GeciciKlasor gecici;
    Donusturucu donusturucu{gecici.yol()};
};

TEST_F(Kapi, KabulEdilmeyenDosyalar)
{
    // A directory with a PDF's name must be refused just like a missing file.
    fs::create_directory(kaynaklar / "klasor.pdf");
    test::dosya_yaz(kaynaklar / "report", "x");
    test::dosya_yaz(kaynaklar / "sheet.XLSX", "x");
    test::dosya_yaz(kaynaklar / "arsiv.tar.GZ", "x");
    // Only the last extension counts and it is quoted as typed: arsiv.tar.GZ is reported as .GZ,
    // and a name without one as a question mark.
    const struct {
        const char* ad;
        const char* mesaj;
    } durumlar[] = {
        {"yok.pdf", "Dosya bulunamadı veya erişilemiyor."},
        {"klasor.pdf", "Dosya bulunamadı veya erişilemiyor."},
        {"report", "Desteklenmeyen dosya türü (?)."},
        {"sheet.XLSX", "Desteklenmeyen dosya türü (.XLSX)."},
        {"arsiv.tar.GZ", "Desteklenmeyen dosya türü (.GZ)."},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(hata_mesaji(donusturucu, kaynaklar / d.ad), d.mesaj) << d.ad;
    EXPECT_TRUE(fs::is_empty(gecici.yol()));
}

TEST_F(Kapi, GecerliPdfYerindeDoner)
{
    const fs::path pdf = kaynaklar / "Belge.PDF";
    test::pdf_yaz(pdf, 2);
    // The bytes are kept to show that a valid PDF is handed back under its own path without being
    // rewritten. The upper-case suffix must be accepted too.
    const std::string once = test::dosya_oku(pdf);
    EXPECT_EQ(donusturucu.pdf_yap(pdf), pdf);
    EXPECT_EQ(test::dosya_oku(pdf), once);
    EXPECT_TRUE(fs::is_empty(gecici.yol()));

    // Protected only against editing: opens with the empty password.
    const fs::path kisitli = kaynaklar / "kisitli.pdf";
    test::sifreli_kopya(pdf, kisitli, "");
    EXPECT_EQ(donusturucu.pdf_yap(kisitli), kisitli);
}

TEST_F(Kapi, BozukPdflerReddedilir)
{
    const fs::path saglam = kaynaklar / "saglam.pdf";
    test::pdf_yaz(saglam, 1);
    // This copy needs a password to open, unlike the one with an empty password, and has a message
    // of its own rather than the one for damage.
    test::sifreli_kopya(saglam, kaynaklar / "parolali.pdf", "gizli");
    EXPECT_EQ(hata_mesaji(donusturucu, kaynaklar / "parolali.pdf"), "PDF parola korumalı — önce parolayı kaldırın.");

    // Each damaged kind gets the front door's message; those MuPDF repairs
    // without a word name the page that is missing or unusable.
    for (const test::BozukPdf& b : test::bozuk_pdfler()) {
        SCOPED_TRACE(b.ad);
        const fs::path yol = kaynaklar / b.ad;
        b.yaz(yol);
        const std::string once = test::dosya_oku(yol);
        const std::string m = hata_mesaji(donusturucu, yol);
        EXPECT_NE(m.find(b.ozet), std::string::npos) << m;
        const std::string onek = "PDF açılamadı (dosya bozuk olabilir): ";
        // Not each message has this prefix; where it does, a cause has to follow it, so the prefix
        // alone is a failure.
        if (m.starts_with(onek)) {
            EXPECT_GT(m.size(), onek.size()) << "the cause follows: " << m;
        }
        EXPECT_EQ(test::dosya_oku(yol), once);
    }
    EXPECT_TRUE(fs::is_empty(gecici.yol()));
}

// What MuPDF cannot open but qpdf repairs passes the door from its repaired
// copy: the caller's own path comes back, the file itself unchanged.
TEST_F(Kapi, OnarilabilirPdfOnarilarakKabulEdilir)
{
    for (const test::OnarilabilirPdf& o : test::onarilabilir_pdfler()) {
        SCOPED_TRACE(o.ad);
        const fs::path yol = kaynaklar / o.ad;
        o.yaz(yol);
        const std::string once = test::dosya_oku(yol);
        // Shows that the sample really is beyond MuPDF alone; without this the checks below could
        // pass with no repair having taken place.
        EXPECT_THROW(pdf::sayfa_agacini_dogrula(pdf::Belge::ac(yol)), pdf::PdfHatasi); // MuPDF alone
        const pdf::Belge b = Donusturucu::pdf_dogrula(yol);
        EXPECT_TRUE(b.onarilarak_acildi());
        EXPECT_EQ(b.sayfa_sayisi(), 1);
        EXPECT_FLOAT_EQ(b.sinir(0).en(), 200);
        EXPECT_EQ(donusturucu.pdf_yap(yol), yol);
        EXPECT_EQ(test::dosya_oku(yol), once);
    }
    EXPECT_TRUE(fs::is_empty(gecici.yol()));
}

// The walk must not refuse what is good: sizes inherited through nested /Pages
// nodes, a page without /Contents (blank), contents as an array of streams.
TEST_F(Kapi, IcIceSayfaAgaciVeMirasKutuKabulEdilir)
{
    // References count the list from 1. Object 3 is the inner node; its pages 5 and 6 have no box
    // of their own and take 300 x 400 from object 2, two levels up. Page 4 sets its own box and
    // names stream 7 twice.
    const fs::path pdf = kaynaklar / "agac.pdf";
    test::dosya_yaz(pdf, test::elle_pdf({
                             "<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 3 /MediaBox [0 0 300 400] >>",
                             "<< /Type /Pages /Parent 2 0 R /Kids [5 0 R 6 0 R] /Count 2 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents [7 0 R 7 0 R] >>",
                             "<< /Type /Page /Parent 3 0 R /Contents 7 0 R >>",
                             "<< /Type /Page /Parent 3 0 R >>",
                             "<< /Length 0 >>\nstream\n\nendstream",
                         }));
    EXPECT_EQ(donusturucu.pdf_yap(pdf), pdf);
}

TEST_F(Kapi, GeciciAdlar)
{
    // Brackets and other unwanted signs are dropped while Turkish letters stay. When nothing is
    // left of the name, evrak stands in for it.
    const struct {
        const char* kaynak;
        const char* ad;
    } durumlar[] = {
        {"Rapor (son).docx", "Rapor son.pdf"},
        {"###.png", "evrak.pdf"},
        {"Çağrı İş Şöleni ğü.txt", "Çağrı İş Şöleni ğü.pdf"},
        {".gizli", "gizli.pdf"},
        // 60 characters: cut to 40, which ends in blanks, then trimmed.
        {"abcdefghijklmnopqrstuvwxyz0123456789 x  " "ABCDEFGHIJKLMNOPQRST.jpg", "abcdefghijklmnopqrstuvwxyz0123456789 x.pdf"},
    };
    // The name is built as tmp_, six lower-case hex digits, an underscore and the cleaned name,
    // for example tmp_0a1b2c_evrak.pdf. Hence the cuts at 4 and 10.
    for (const auto& d : durumlar) {
        const fs::path yol = donusturucu.temp_yol(utf8_yol(d.kaynak));
        EXPECT_EQ(yol.parent_path(), gecici.yol());
        const std::string ad = utf8(yol.filename());
        ASSERT_EQ(ad.substr(0, 4), "tmp_") << ad;
        EXPECT_EQ(ad.substr(4, 6).find_first_not_of("0123456789abcdef"), std::string::npos) << ad;
        EXPECT_EQ(ad.substr(10), std::string("_") + d.ad) << d.kaynak;
    }
}

TEST(Kisa, TekSatirVeSinir)
{
    EXPECT_EQ(kisa(std::runtime_error("  birinci\nikinci  ")), "birinci ikinci");
    // The limit counts characters, not bytes: three of these letters take six bytes in UTF-8.
    EXPECT_EQ(kisa(std::runtime_error("şşşşş"), 3), "şşş");
    // A message of blanks alone says nothing, so the exception's type name replaces it, here even
    // beyond the limit of 3 and, in the next case, without its namespace.
    EXPECT_EQ(kisa(std::runtime_error(" \n "), 3), "runtime_error");
    EXPECT_EQ(kisa(DonusumHatasi("")), "DonusumHatasi");
    // Without a second argument the limit is 90 characters.
    EXPECT_EQ(kisa(std::runtime_error(std::string(200, 'a'))).size(), 90u);
}

} // namespace
} // namespace nurvela
