// The command-line programs, run as processes: `donusturucu` and
// `nurvela-motor donustur`.

#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "program_calistir.hpp"
#include "resim_fikstur.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;
using ::testing::MatchesRegex;
using vips::VImage;

// durum starts at -1, which none of the tests expects, so a result that was never filled in cannot
// pass for success.
struct Sonuc {
    int durum = -1;
    std::vector<std::string> satirlar; // standard output, then standard error
};

// Runs the program in `klasor` with its own TMPDIR.
Sonuc calistir(const fs::path& klasor, const fs::path& tmpdir, std::vector<std::string> argumanlar)
{
    const SurecCiktisi c = test::program_calistir(std::move(argumanlar), {klasor, {{"TMPDIR", utf8(tmpdir)}}});
    Sonuc s{c.cikis_kodu, {}};
    // The streams are joined after the run, so a line's place says nothing about when it was
    // printed relative to the other stream. getline drops the line ends, and a final one adds no
    // empty entry.
    std::istringstream akis(c.cikti + c.hata_ciktisi);
    for (std::string satir; std::getline(akis, satir);)
        s.satirlar.push_back(satir);
    return s;
}

// klasor is the working directory of the programs, which is why the tests pass bare file names.
// tmpdir is separate so that leftovers show.
class KomutSatiri : public ::testing::Test {
protected:
    GeciciKlasor klasor;
    GeciciKlasor tmpdir;
};

TEST_F(KomutSatiri, DosyaBasinaBirSatir)
{
    test::dosya_yaz(klasor / "not.txt", "Merhaba dünya\n");
    test::pdf_yaz(klasor / "belge.pdf", 2);
    test::dosya_yaz(klasor / "resim.png", "resim değil");
    test::dosya_yaz(klasor / "tablo.XLSX", "x");
    // Noise hardly compresses, so half of the file ends well inside the pixel data: the header can
    // still be read but the picture cannot. resim.png, by contrast, is no image at all.
    VImage::gaussnoise(200, 300).cast(VIPS_FORMAT_UCHAR).pngsave(utf8(klasor / "tam.png").c_str());
    const std::string tam = test::dosya_oku(klasor / "tam.png");
    test::dosya_yaz(klasor / "kesik.png", tam.substr(0, tam.size() / 2));

    const Sonuc s = calistir(klasor.yol(), tmpdir.yol(),
                             {DONUSTURUCU_PROGRAMI, "not.txt", "belge.pdf", "resim.png", "tablo.XLSX", "yok.pdf",
                              "kesik.png"});
    // One failed file is enough for status 1, yet the others are still converted and reported.
    EXPECT_EQ(s.durum, 1);
    // Stops the test here if lines are missing, since the checks below index up to 5.
    ASSERT_EQ(s.satirlar.size(), 6u) << ::testing::PrintToString(s.satirlar);
    EXPECT_THAT(s.satirlar[0], MatchesRegex("✔ not\\.txt → 1 sayfa \\([0-9]+ KB\\)"));
    EXPECT_THAT(s.satirlar[1], MatchesRegex("✔ belge\\.pdf → 2 sayfa \\([0-9]+ KB\\)"));
    EXPECT_THAT(s.satirlar[2], ::testing::StartsWith("✖ resim.png: Resim açılamadı: "));
    EXPECT_EQ(s.satirlar[3], "✖ tablo.XLSX: Desteklenmeyen dosya türü (.XLSX).");
    EXPECT_EQ(s.satirlar[4], "✖ yok.pdf: Dosya bulunamadı veya erişilemiyor.");
    EXPECT_EQ(s.satirlar[5], "✖ kesik.png: Resim okunamadı (dosya bozuk olabilir).");
    EXPECT_TRUE(fs::is_empty(tmpdir.yol())) << "the temporary folder is removed at the end";
}

TEST_F(KomutSatiri, MotorDonustur)
{
    // Takes the arguments by value, so putting the program and its subcommand in front changes
    // only the copy.
    auto motor = [](std::vector<std::string> argumanlar) {
        argumanlar.insert(argumanlar.begin(), {MOTOR_PROGRAMI, "donustur"});
        return argumanlar;
    };
    test::dosya_yaz(klasor / "not.txt", "bir\niki\n");
    test::pdf_yaz(klasor / "belge.pdf", 3);
    const std::string pdf_once = test::dosya_oku(klasor / "belge.pdf");

    Sonuc s = calistir(klasor.yol(), tmpdir.yol(), motor({"not.txt", "cikti.pdf"}));
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.satirlar, std::vector<std::string>{"1"});
    EXPECT_EQ(test::sayfa_metni(klasor / "cikti.pdf", 0), "bir\niki");

    // A PDF source is copied byte for byte to the target and its page count printed, here 3.
    s = calistir(klasor.yol(), tmpdir.yol(), motor({"belge.pdf", "kopya.pdf"}));
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.satirlar, std::vector<std::string>{"3"});
    EXPECT_EQ(test::dosya_oku(klasor / "kopya.pdf"), pdf_once);
    EXPECT_EQ(test::dosya_oku(klasor / "belge.pdf"), pdf_once);

    // Failures: one Turkish line, status 1, nothing written, the source untouched.
    const struct {
        std::vector<std::string> argumanlar;
        const char* satir;
    } hatalar[] = {
        {{"yok.txt", "x.pdf"}, "yok.txt: Dosya bulunamadı veya erişilemiyor."},
        {{"not.txt", "not.txt"}, "Hedef, kaynak dosyanın kendisi olamaz: not.txt"},
        {{"not.txt", "./not.txt"}, "Hedef, kaynak dosyanın kendisi olamaz: not.txt"},
    };
    for (const auto& h : hatalar) {
        SCOPED_TRACE(::testing::PrintToString(h.argumanlar));
        s = calistir(klasor.yol(), tmpdir.yol(), motor(h.argumanlar));
        EXPECT_EQ(s.durum, 1);
        EXPECT_EQ(s.satirlar, std::vector<std::string>{h.satir});
    }
    EXPECT_FALSE(fs::exists(klasor / "x.pdf"));
    // The source was also given as the target twice, so this shows it was not emptied or
    // overwritten before the refusal.
    EXPECT_EQ(test::dosya_oku(klasor / "not.txt"), "bir\niki\n");

    // A missing target is a usage error with status 2, apart from the 1 of a failed conversion.
    s = calistir(klasor.yol(), tmpdir.yol(), motor({"not.txt"}));
    EXPECT_EQ(s.durum, 2);
    EXPECT_TRUE(fs::is_empty(tmpdir.yol()));
}

} // namespace
} // namespace nurvela
