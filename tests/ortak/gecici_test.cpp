// The program's temporary files and folders: none outlives the work it served,
// nor the process that made it, and none in use by a running copy is touched.

#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

void yaz(const fs::path& yol)
{
    std::ofstream(yol) << "veri";
}

// Runs in a child process that makes a temporary folder (and a file in it) and
// is then killed outright; returns the folder it left.
fs::path oldurulenin_klasoru(const fs::path& isaret)
{
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        {
            GeciciKlasor k;
            yaz(k / "donusturulmus.pdf");
            std::ofstream(isaret) << utf8(k.yol()) << "\n";
            ::pause();
        }
        ::_exit(0);
    }
    for (int i = 0; i < 500 && !fs::exists(isaret); ++i)
        ::usleep(10'000);
    std::string yol;
    for (int i = 0; i < 500; ++i) {
        std::ifstream akis(isaret);
        if (std::getline(akis, yol) && akis.good())
            break;
        ::usleep(10'000);
    }
    ::kill(cocuk, SIGKILL);
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    return utf8_yol(yol);
}

TEST(GeciciKlasor, SahibiYasayanKalirSahipsizSilinir)
{
    // One left by a killed process, one of this running process, one of an
    // older version that held none, and one that is not the program's.
    GeciciKlasor calisma;
    const fs::path olu = oldurulenin_klasoru(calisma / "isaret");
    ASSERT_TRUE(fs::exists(olu / "donusturulmus.pdf")) << olu;
    const GeciciKlasor canli;
    yaz(canli / "kullanimda.pdf");
    const fs::path eski = fs::temp_directory_path() / ("nurvela_" + rastgele_hex6() + "_eski");
    fs::create_directory(eski);
    yaz(eski / "tmp_123456_rapor.pdf");
    const fs::path baskasi = fs::temp_directory_path() / ("nurvelax_" + rastgele_hex6());
    fs::create_directory(baskasi);

    EXPECT_GE(eski_gecici_klasorleri_sil(), 2);
    EXPECT_FALSE(fs::exists(olu));
    EXPECT_FALSE(fs::exists(eski));
    EXPECT_TRUE(fs::exists(canli / "kullanimda.pdf"));
    EXPECT_TRUE(fs::exists(calisma / "isaret"));
    EXPECT_TRUE(fs::exists(baskasi));
    fs::remove_all(baskasi);
}

TEST(GeciciDosya, TasinmayanSilinirTasinanYerindedir)
{
    GeciciKlasor k;
    {
        const GeciciDosya d = GeciciDosya::yanina(k / "cikti.pdf");
        EXPECT_TRUE(utf8(d.yol().filename()).starts_with(".cikti.pdf."));
        yaz(d.yol());
    }
    {
        GeciciDosya d(k / "cikti.pdf.deneme.pdf");
        yaz(d.yol());
        d.yerine_tasi(k / "cikti.pdf");
    }
    std::vector<std::string> adlar;
    for (const auto& g : fs::directory_iterator(k.yol()))
        adlar.push_back(utf8(g.path().filename()));
    std::sort(adlar.begin(), adlar.end());
    EXPECT_EQ(adlar, std::vector<std::string>{"cikti.pdf"});
}

// The program's end: a save in flight gets a moment, then its temporary file goes,
// and no new one is begun. (Last in this file: it closes for the whole process.)
TEST(GeciciDosya, ProgramBiterkenYarimKalanSilinirYenisiBaslamaz)
{
    GeciciKlasor k;
    GeciciDosya yarim = GeciciDosya::yanina(k / "kayit.pdf");
    yaz(yarim.yol());
    const auto bas = std::chrono::steady_clock::now();
    gecici_dosyalari_kapat(std::chrono::milliseconds(200));
    EXPECT_GE(std::chrono::steady_clock::now() - bas, std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(yarim.yol()));
    EXPECT_THROW(GeciciDosya(k / "sonraki.pdf"), std::runtime_error);
}

} // namespace
} // namespace nurvela
