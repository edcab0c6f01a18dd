// nurvela-motor sayfalar: chosen pages, in the order and turn asked, into one
// PDF or one PDF per page; a choice that does not fit writes nothing.

#include "calistir.hpp"
#include "fikstur.hpp"
#include "program_calistir.hpp"
#include "tasiyan_pdf.hpp"

#include "ortak/dosya.hpp"
#include "pdf/belge.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(MotorSayfalar, SecilenSayfalarSirayla)
{
    GeciciKlasor k;
    // The last number is the rotation the page already has in the file; A2 starts at 90 so that
    // the turns asked for below have something to add to.
    pdf_yaz(k / "a.pdf", {{595, 842, "A1", 0}, {595, 842, "A2", 90}, {595, 842, "A3", 0}});
    pdf_yaz(k / "b.pdf", 2, "B");
    // Each -s belongs to the source just before it: b.pdf has none and gives all its pages, and
    // a.pdf is named twice with a separate choice each time. @90 covers the range 1-2 but not the
    // 3 before the comma.
    const SurecCiktisi c = motor_calistir(
        {"sayfalar", utf8(k / "c.pdf"), utf8(k / "a.pdf"), "-s", "3,1-2@90", utf8(k / "b.pdf"), utf8(k / "a.pdf"), "-s", "2@270"});
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "6\n");
    // A turn is added to the page's own rotation, modulo 360: A2 gives 90 + 90 = 180 the first
    // time and 90 + 270 = 360, so 0, the second.
    EXPECT_EQ(sayfa_ozetleri(k / "c.pdf"),
              (std::vector<std::string>{"A3@0", "A1@90", "A2@180", "B 1@0", "B 2@0", "A2@0"}));
}

TEST(MotorSayfalar, TekTekNumaralar)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 12, "A");
    fs::create_directory(k / "ayri");
    // Page 12 and then 1 to 10 make 11 files; page 11 is left out.
    const SurecCiktisi c = motor_calistir({"sayfalar", "--tek-tek", utf8(k / "ayri"), "Rapor", utf8(k / "a.pdf"),
                                           "-s", "12,1-10@180"});
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "11\n");
    const auto dosyalar = klasordeki_dosyalar(k / "ayri");
    // Fatal on a mismatch, because begin() and rbegin() below must not be dereferenced on an empty
    // result.
    ASSERT_EQ(dosyalar.size(), 11u);
    // Files are numbered by their place in the output, not by source page: 001 holds page 12 and
    // 011 holds page 10. The @180 belongs to the range alone, so page 12 stays at 0.
    EXPECT_EQ(dosyalar.begin()->first, "Rapor_001.pdf");
    EXPECT_EQ(dosyalar.rbegin()->first, "Rapor_011.pdf");
    EXPECT_EQ(sayfa_ozetleri(k / "ayri" / "Rapor_001.pdf"), std::vector<std::string>{"A 12@0"});
    EXPECT_EQ(sayfa_ozetleri(k / "ayri" / "Rapor_011.pdf"), std::vector<std::string>{"A 10@180"});

    // A page that cannot be written is named, the others are written, the status says so.
    const SurecCiktisi y = motor_calistir({"sayfalar", "--tek-tek", utf8(k / "yok"), "R", utf8(k / "a.pdf"), "-s", "1"});
    EXPECT_EQ(y.cikis_kodu, 1);
    // The printed number counts the files written, not the pages asked for.
    EXPECT_EQ(y.cikti, "0\n");
    EXPECT_EQ(y.hata_ciktisi, "R_001.pdf atlandı: Dosya yazılamadı: R_001.pdf (klasör bulunamadı).\n");
}

// Each case runs the command with one bad choice and expects its status, its first error line and
// an unchanged folder. Status 2 goes with arguments that are wrong in themselves, status 1 with a
// missing page or file or a refused base name. 4294967297 is 2^32 + 1, which cut to 32 bits would
// pass as page 1, so it has to be refused as too large.
TEST(MotorSayfalar, UymayanSecimHicbirSeyYazmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 3, "A");
    const std::string a = utf8(k / "a.pdf");
    const std::string c = utf8(k / "c.pdf");
    const struct {
        std::vector<std::string> argumanlar;
        int cikis_kodu;
        // Only the first line of standard error, without its newline; anything printed after it is
        // not compared.
        std::string satir;
    } durumlar[] = {
        {{c, a, "-s", "0"}, 2, "Geçersiz sayfa seçimi: 0 (sayfalar 1'den başlar)"},
        {{c, a, "-s", "3-1"}, 2, "Geçersiz sayfa seçimi: 3-1 (aralık geriye gidiyor: 3-1)"},
        {{c, a, "-s", "1@45"}, 2, "Geçersiz sayfa seçimi: 1@45 (döndürme 0, 90, 180 ya da 270 olur)"},
        {{c, a, "-s", "1@360"}, 2, "Geçersiz sayfa seçimi: 1@360 (döndürme 0, 90, 180 ya da 270 olur)"},
        {{c, a, "-s", "1,,2"}, 2, "Geçersiz sayfa seçimi: 1,,2 (boş öğe)"},
        {{c, a, "-s", "2,"}, 2, "Geçersiz sayfa seçimi: 2, (boş öğe)"},
        {{c, a, "-s", ""}, 2, "Geçersiz sayfa seçimi:  (boş öğe)"},
        {{c, a, "-s", "1-2x"}, 2, "Geçersiz sayfa seçimi: 1-2x (beklenmeyen: \"x\")"},
        {{c, a, "-s", "1:2"}, 2, "Geçersiz sayfa seçimi: 1:2 (beklenmeyen: \":2\")"},
        {{c, a, "-s", "-2"}, 2, "Geçersiz sayfa seçimi: -2 (beklenmeyen: \"-2\")"},
        {{c, a, "-s", "1-"}, 2, "Geçersiz sayfa seçimi: 1- (sayı eksik)"},
        {{c, a, "-s", "4294967297"}, 2, "Geçersiz sayfa seçimi: 4294967297 (sayı çok büyük: 4294967297)"},
        {{c, a, "-s"}, 2, "sayfalar: -s'nin ardından sayfalar gerekli"},
        {{c, "-s", "1", a}, 2, "sayfalar: -s bir kaynağın ardından gelir"},
        {{c}, 2, "sayfalar: hedef ve en az bir kaynak gerekli"},
        {{"--tek-tek", k.yol().string(), "R"}, 2, "sayfalar --tek-tek: klasör, taban ad ve en az bir kaynak gerekli"},
        // Checked against the file: after a good source, before anything is written.
        {{c, a, "-s", "1", a, "-s", "2-4"}, 1, "a.pdf: 4. sayfa yok (3 sayfa var)."},
        {{"--tek-tek", utf8(k.yol()), "R", a, "-s", "999999999"}, 1, "a.pdf: 999999999. sayfa yok (3 sayfa var)."},
        {{c, a, utf8(k / "yok.pdf")}, 1, "yok.pdf: Dosya bulunamadı veya erişilemiyor."},
        // A base name that would write outside the folder, or that Windows refuses.
        {{"--tek-tek", utf8(k.yol()), "../x", a}, 1,
         "Taban adında “/” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {{"--tek-tek", utf8(k.yol()), "a:b", a}, 1,
         "Taban adında “:” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
    };
    // Taken once, before the loop: no case may change the folder, so the same listing holds for
    // all of them, and a file left by one case would also fail the later ones.
    const auto once = klasordeki_dosyalar(k.yol());
    for (const auto& d : durumlar) {
        std::vector<std::string> argumanlar{"sayfalar"};
        argumanlar.insert(argumanlar.end(), d.argumanlar.begin(), d.argumanlar.end());
        // Names the arguments in a failure message, since all cases share the same assertions.
        SCOPED_TRACE(::testing::PrintToString(argumanlar));
        const SurecCiktisi s = motor_calistir(argumanlar);
        EXPECT_EQ(s.cikis_kodu, d.cikis_kodu);
        // If there is no newline, find gives npos and substr keeps the whole text, so a one-line
        // message works too.
        EXPECT_EQ(s.hata_ciktisi.substr(0, s.hata_ciktisi.find('\n')), d.satir);
        EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
    }
    // The base name "../x" would put its first file beside the temporary folder, where the listing
    // compared above cannot see it.
    EXPECT_FALSE(fs::exists(k.yol().parent_path() / "x_001.pdf"));
}

// A pool built from a thousand one-page files, under an open-file limit far
// below that: the merged save keeps only some of them open at once, and reopens
// the first file when its page comes again at the end.
TEST(MotorSayfalar, BinKaynakAzAcikDosyaSiniriylaBirlesir)
{
    GeciciKlasor k;
    pdf_yaz(k / "tek.pdf", 1, "Tek");
    // prlimit lowers the limit for the program it starts, not for this test process, and "--" ends
    // its own options. It is the program being run, so program_calistir is used and the motor's
    // path is passed as an argument.
    std::vector<std::string> argumanlar = {"prlimit", "--nofile=64", "--", utf8(motor_yolu()), "sayfalar",
                                           utf8(k / "c.pdf")};
    for (int i = 0; i < 1000; ++i) {
        // Each source gets its own copy under its own name; one path repeated a thousand times
        // would not call for a thousand different files.
        const fs::path kaynak = k / ("s" + std::to_string(i) + ".pdf");
        fs::copy_file(k / "tek.pdf", kaynak);
        argumanlar.push_back(utf8(kaynak));
    }
    // s0.pdf returns after 999 other files, which brings the total to 1000 + 1 = 1001 pages.
    argumanlar.push_back(utf8(k / "s0.pdf"));
    const SurecCiktisi c = program_calistir(argumanlar);
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "1001\n");
    EXPECT_EQ(pdf::Belge::ac(k / "c.pdf").sayfa_sayisi(), 1001);
    // The page count alone would not show a damaged structure, so qpdf must also have nothing to
    // report.
    EXPECT_EQ(qpdf_denetle(k / "c.pdf"), "");
}
