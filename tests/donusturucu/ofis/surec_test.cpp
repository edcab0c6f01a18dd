// The child-process runner's own parts beyond LibreOffice: the exit status, the
// working folder and the environment a caller gives the program.

#include "ortak/surec.hpp"

#include "araclar.hpp"

#include <gtest/gtest.h>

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

} // namespace
} // namespace nurvela::test
