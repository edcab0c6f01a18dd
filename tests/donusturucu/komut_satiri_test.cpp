// The command-line programs, run as processes: `donusturucu` and
// `nurvela-motor donustur`.

#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "resim_fikstur.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;
using ::testing::MatchesRegex;
using vips::VImage;

struct Sonuc {
    int durum = -1;
    std::vector<std::string> satirlar;
};

// Runs the command in `klasor` with its own TMPDIR, standard error joined to the output.
Sonuc calistir(const fs::path& klasor, const fs::path& tmpdir, const std::string& komut)
{
    const std::string tam = "cd '" + utf8(klasor) + "' && TMPDIR='" + utf8(tmpdir) + "' " + komut + " 2>&1";
    Sonuc s;
    FILE* boru = popen(tam.c_str(), "r");
    if (!boru)
        return s;
    std::string satir;
    for (int c; (c = std::fgetc(boru)) != EOF;) {
        if (c == '\n') {
            s.satirlar.push_back(satir);
            satir.clear();
        } else {
            satir += static_cast<char>(c);
        }
    }
    const int w = pclose(boru);
    s.durum = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
    return s;
}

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
    VImage::gaussnoise(200, 300).cast(VIPS_FORMAT_UCHAR).pngsave(utf8(klasor / "tam.png").c_str());
    const std::string tam = test::dosya_oku(klasor / "tam.png");
    test::dosya_yaz(klasor / "kesik.png", tam.substr(0, tam.size() / 2));

    const Sonuc s = calistir(klasor.yol(), tmpdir.yol(),
                             std::string("'") + DONUSTURUCU_PROGRAMI +
                                 "' not.txt belge.pdf resim.png tablo.XLSX yok.pdf kesik.png");
    EXPECT_EQ(s.durum, 1);
    ASSERT_EQ(s.satirlar.size(), 6u) << ::testing::PrintToString(s.satirlar);
    EXPECT_THAT(s.satirlar[0], MatchesRegex("✔ not\\.txt → 1 sayfa \\([0-9]+ KB\\)"));
    EXPECT_THAT(s.satirlar[1], MatchesRegex("✔ belge\\.pdf → 2 sayfa \\([0-9]+ KB\\)"));
    EXPECT_THAT(s.satirlar[2], ::testing::StartsWith("✖ resim.png: Resim açılamadı: "));
    EXPECT_EQ(s.satirlar[3], "✖ tablo.XLSX: Desteklenmeyen dosya türü (.XLSX).");
    EXPECT_EQ(s.satirlar[4], "✖ yok.pdf: Dosya bulunamadı veya erişilemiyor.");
    EXPECT_THAT(s.satirlar[5], ::testing::StartsWith("‼ kesik.png: BEKLENMEYEN VError: "));
    EXPECT_TRUE(fs::is_empty(tmpdir.yol())) << "the temporary folder is removed at the end";
}

TEST_F(KomutSatiri, MotorDonustur)
{
    const std::string motor = std::string("'") + MOTOR_PROGRAMI + "' donustur ";
    test::dosya_yaz(klasor / "not.txt", "bir\niki\n");
    test::pdf_yaz(klasor / "belge.pdf", 3);
    const std::string pdf_once = test::dosya_oku(klasor / "belge.pdf");

    Sonuc s = calistir(klasor.yol(), tmpdir.yol(), motor + "not.txt cikti.pdf");
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.satirlar, std::vector<std::string>{"1"});
    EXPECT_EQ(test::sayfa_metni(klasor / "cikti.pdf", 0), "bir\niki");

    s = calistir(klasor.yol(), tmpdir.yol(), motor + "belge.pdf kopya.pdf");
    EXPECT_EQ(s.durum, 0);
    EXPECT_EQ(s.satirlar, std::vector<std::string>{"3"});
    EXPECT_EQ(test::dosya_oku(klasor / "kopya.pdf"), pdf_once);
    EXPECT_EQ(test::dosya_oku(klasor / "belge.pdf"), pdf_once);

    // Failures: one Turkish line, status 1, nothing written, the source untouched.
    const struct {
        const char* argumanlar;
        const char* satir;
    } hatalar[] = {
        {"yok.txt x.pdf", "Dosya bulunamadı veya erişilemiyor."},
        {"not.txt not.txt", "Hedef, kaynak dosyanın kendisi olamaz."},
        {"not.txt ./not.txt", "Hedef, kaynak dosyanın kendisi olamaz."},
    };
    for (const auto& h : hatalar) {
        s = calistir(klasor.yol(), tmpdir.yol(), motor + h.argumanlar);
        EXPECT_EQ(s.durum, 1) << h.argumanlar;
        EXPECT_EQ(s.satirlar, std::vector<std::string>{h.satir}) << h.argumanlar;
    }
    EXPECT_FALSE(fs::exists(klasor / "x.pdf"));
    EXPECT_EQ(test::dosya_oku(klasor / "not.txt"), "bir\niki\n");

    s = calistir(klasor.yol(), tmpdir.yol(), motor + "not.txt");
    EXPECT_EQ(s.durum, 2);
    EXPECT_TRUE(fs::is_empty(tmpdir.yol()));
}

} // namespace
} // namespace nurvela
