// nurvela-motor as a user scripts it: exit status and the whole output.

#include "calistir.hpp"
#include "fikstur.hpp"

#include "pdf/belge.hpp"
#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

// Wrong usage must give status 2 and its message on standard error, while --version succeeds on
// standard output. rfind(text, 0) can only match at index 0, so comparing it with 0 tests a prefix
// and leaves what follows open.
TEST(Motor, KullanimVeBilinmeyenKomut)
{
    const SurecCiktisi bos = motor_calistir({});
    EXPECT_EQ(bos.cikis_kodu, 2);
    EXPECT_NE(bos.hata_ciktisi.find("Kullanım: nurvela-motor KOMUT"), std::string::npos);

    const SurecCiktisi surum = motor_calistir({"--version"});
    EXPECT_EQ(surum.cikis_kodu, 0);
    EXPECT_EQ(surum.cikti.rfind("Nurvela ", 0), 0u) << surum.cikti;
    EXPECT_NE(surum.cikti.find(" — GNU AGPL 3.0 — kaynak kodu: "), std::string::npos) << surum.cikti;

    const SurecCiktisi bilinmeyen = motor_calistir({"uc"});
    EXPECT_EQ(bilinmeyen.cikis_kodu, 2);
    EXPECT_EQ(bilinmeyen.hata_ciktisi.rfind("Bilinmeyen komut: uc\n", 0), 0u);

    // The single path is taken as the target, which leaves no source to merge.
    const SurecCiktisi eksik = motor_calistir({"birlestir", "tek.pdf"});
    EXPECT_EQ(eksik.cikis_kodu, 2);
    EXPECT_EQ(eksik.hata_ciktisi.rfind("birlestir: hedef ve en az bir kaynak gerekli\n", 0), 0u);
}

TEST(Motor, BirlestirPdfVeMetniSirayla)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    dosya_yaz(k / "not.txt", "Gamma\n");
    // The text is named before a.pdf although it sorts after it, so the page checks below prove
    // argument order: one page from the text, then two from a.pdf, 3 in all.
    const SurecCiktisi c = motor_calistir({"birlestir", utf8(k / "c.pdf"), utf8(k / "not.txt"), utf8(k / "a.pdf")});
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "3\n");
    EXPECT_EQ(sayfa_metni(k / "c.pdf", 0), "Gamma");
    EXPECT_EQ(sayfa_metni(k / "c.pdf", 2), "Alfa 2");
}

TEST(Motor, CevrilemeyenKaynakHicbirSeyYazdirmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    // The good source comes first, so c.pdf must stay absent even though one source could be used.
    const SurecCiktisi c = motor_calistir({"birlestir", utf8(k / "c.pdf"), utf8(k / "a.pdf"), utf8(k / "bozuk.pdf")});
    EXPECT_EQ(c.cikis_kodu, 1);
    EXPECT_EQ(c.hata_ciktisi.rfind("bozuk.pdf: PDF açılamadı (dosya bozuk olabilir): ", 0), 0u) << c.hata_ciktisi;
    // No usage text: the sentence, then only the library's own account of the cause.
    const std::string sonrasi = c.hata_ciktisi.substr(c.hata_ciktisi.find('\n') + 1);
    // Without a newline, npos + 1 wraps to 0 and sonrasi is the whole output, which fails this
    // prefix check.
    EXPECT_EQ(sonrasi.rfind("  Neden: PdfHatasi: ", 0), 0u) << sonrasi;
    EXPECT_EQ(std::count(sonrasi.begin(), sonrasi.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(k / "c.pdf"));
}

TEST(Motor, SiniriAsanMetinNotuylaCevrilir)
{
    // A text longer than the page limit converts, and the lines left out are told.
    GeciciKlasor k;
    std::string metin;
    // 250,000 lines over 3000 pages is about 83.3 a page, so the limit is passed as long as a page
    // holds 83 lines or fewer.
    for (int i = 0; i < 250'000; ++i)
        metin += "s\n";
    dosya_yaz(k / "uzun.txt", metin);
    const SurecCiktisi c = motor_calistir({"donustur", utf8(k / "uzun.txt"), utf8(k / "uzun.pdf")});
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "3000\n");
    // The count of dropped lines depends on how many fit a page, so only the text around it is
    // checked.
    EXPECT_TRUE(c.hata_ciktisi.starts_with("uzun.txt: Metin 3000 sayfa sınırını aşıyor: son ")) << c.hata_ciktisi;
    EXPECT_TRUE(c.hata_ciktisi.ends_with(" satır alınmadı.\n")) << c.hata_ciktisi;
}
