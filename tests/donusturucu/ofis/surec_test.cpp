// The child-process runner's own parts beyond LibreOffice: the exit status, the
// working folder and the environment a caller gives the program.

#include "ortak/surec.hpp"

#include "araclar.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace nurvela::test {
namespace {

TEST(SurecCalistir, CikisKodu_CalismaKlasoru_OrtamDegiskenleri)
{
    GeciciKlasor k;
    fs::create_directories(k / "İş Klasörü");
    OrtamDegiskeni ev("NURVELA_SUREC_ESKI", "eski");
    const fs::path program = program_yaz(
        k / "program", "pwd\nprintf '%s\\n' \"$NURVELA_SUREC\" \"$NURVELA_SUREC_ESKI\"\n"
                       "env | grep -c '^NURVELA_SUREC_ESKI='\necho hata >&2\nexit 3");

    // Nothing given: the caller's folder and environment.
    SurecCiktisi c = surec_calistir({program.string()}, 10s);
    EXPECT_EQ(c.cikis_kodu, 3);
    EXPECT_EQ(c.cikti, fs::current_path().string() + "\n\neski\n1\n");
    EXPECT_EQ(c.hata_ciktisi, "hata\n");

    // A folder, a new variable and one set over the caller's (once, not twice).
    c = surec_calistir({program.string()}, 10s,
                       {k / "İş Klasörü", {{"NURVELA_SUREC", "değer 1"}, {"NURVELA_SUREC_ESKI", "yeni"}}});
    EXPECT_EQ(c.cikis_kodu, 3);
    EXPECT_EQ(c.cikti, (k / "İş Klasörü").string() + "\ndeğer 1\nyeni\n1\n");

    // A folder that is not there: the program cannot be started in it.
    EXPECT_THROW(surec_calistir({program.string()}, 10s, {k / "yok", {}}), SurecBaslatilamadi);
}

TEST(SurecCalistir, SinyalleBitenProgramdaCikisKoduYok)
{
    GeciciKlasor k;
    const fs::path program = program_yaz(k / "program", "echo once\nkill -KILL $$");
    const SurecCiktisi c = surec_calistir({program.string()}, 10s);
    EXPECT_EQ(c.cikis_kodu, -1);
    EXPECT_EQ(c.cikti, "once\n");
}

TEST(SurecCalistir, ProgramOlunceCocuguDaOlur)
{
    // A process that runs a long child is killed outright, as a crash or the task
    // manager would: the child, and what the child started, go with it.
    GeciciKlasor k;
    const fs::path program =
        program_yaz(k / "program", "sleep 300 & echo $! > \"$1.torun\"\necho $$ > \"$1\"\nwait");
    const fs::path pid_dosyasi = k / "pid";
    const pid_t ebeveyn = ::fork();
    ASSERT_GE(ebeveyn, 0);
    if (ebeveyn == 0) {
        try {
            surec_calistir({program.string(), pid_dosyasi.string()}, 600s);
        } catch (...) {
        }
        ::_exit(0);
    }
    auto pid_oku = [](const fs::path& yol) { return static_cast<pid_t>(std::stol(dosya_oku(yol))); };
    ASSERT_TRUE(bekle_ki([&] { return fs::exists(pid_dosyasi) && dosya_oku(pid_dosyasi).ends_with("\n"); }));
    ASSERT_TRUE(bekle_ki([&] { return fs::exists(k / "pid.torun") && dosya_oku(k / "pid.torun").ends_with("\n"); }));
    const pid_t cocuk = pid_oku(pid_dosyasi), torun = pid_oku(k / "pid.torun");
    ASSERT_EQ(::kill(cocuk, 0), 0);
    ::kill(ebeveyn, SIGKILL);
    int durum = 0;
    ::waitpid(ebeveyn, &durum, 0);
    EXPECT_TRUE(bekle_ki([&] { return ::kill(cocuk, 0) != 0 && ::kill(torun, 0) != 0; }, 5s))
        << "the child outlived the process that started it";
}

TEST(SurecCalistir, BaslatilamayanProgramTurkceNedenle)
{
    GeciciKlasor k;
    try {
        surec_calistir({(k / "yok").string()}, 10s);
        ADD_FAILURE() << "started";
    } catch (const SurecBaslatilamadi& e) {
        EXPECT_STREQ(e.what(), "başlatılamadı: bulunamadı");
    }
}

} // namespace
} // namespace nurvela::test
