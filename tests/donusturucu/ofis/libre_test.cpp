// The LibreOffice runner and search with small stand-in programs written at test
// time: the exact argument list, the messages of a run that left no PDF, the kill
// after the time limit, and which copy of LibreOffice is found.

#include "donusturucu/ofis/libre_donustur.hpp"
#include "donusturucu/ofis/libreoffice_bul.hpp"
#include "ortak/surec.hpp"

#include "araclar.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace nurvela::test {
namespace {

TEST(LibreDonustur, KomutSatiri_AyriArgumanlar_KabukYok_SonucHedefte)
{
    GeciciKlasor k;
    const fs::path soffice = program_yaz(k / "lo/soffice", PDF_BIRAKAN);
    // The space and the non-ASCII letter make the two spellings of this folder differ:
    // percent-encoded in the profile address, raw after --outdir.
    const fs::path gecici = k / "Geçici Klasör";
    fs::create_directories(gecici);
    // Quotes, a command substitution and a separator: a shell would act on them.
    const fs::path kaynak = k / "Rapor.son; $(touch ele) \"x\".odt";
    dosya_yaz(kaynak, "belge");
    const fs::path hedef = gecici / "tmp_abcdef_Rapor.pdf";

    libre_donustur(soffice, kaynak, hedef, gecici);

    EXPECT_EQ(dosya_oku(hedef), "%PDF-1.4 sahte");
    // A shell would run `touch ele` in its working directory, so both the fixture folder and the
    // test's own current folder are searched for the file.
    EXPECT_FALSE(fs::exists(k / "ele"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "ele"));

    const auto arg = satirlar(k / "lo/argumanlar.txt");
    ASSERT_EQ(arg.size(), 9u);
    // The script records from its first argument on, so its $8 is index 7 here. The folder's name
    // varies between runs, so it is taken from the recording and then used to build the expected
    // list.
    const fs::path klasor = arg[7];
    EXPECT_EQ(klasor.parent_path(), gecici);
    EXPECT_TRUE(std::regex_match(klasor.filename().string(), std::regex("lo_[0-9a-f]{6}")));
    EXPECT_TRUE(fs::is_directory(klasor)) << "the work folder stays until the program ends";
    const std::vector<std::string> beklenen = {
        "--headless", "--norestore", "--nolockcheck",
        // Percent-encoded: LibreOffice aborts on a space in this address.
        "-env:UserInstallation=file://" + k.yol().string() + "/Ge%C3%A7ici%20Klas%C3%B6r/" +
            klasor.filename().string() + "/profil",
        "--convert-to", "pdf", "--outdir", klasor.string(), kaynak.string(),
    };
    EXPECT_EQ(arg, beklenen);
    EXPECT_FALSE(fs::exists(klasor / "Rapor.son; $(touch ele) \"x\".pdf")) << "moved, not copied";
}

TEST(LibreDonustur, GoreliKaynak_MutlakYolOlarakGider)
{
    GeciciKlasor k;
    const fs::path soffice = program_yaz(k / "lo/soffice", PDF_BIRAKAN);
    dosya_yaz(k / "-env:x.docx", "belge");
    // The current folder belongs to the whole process. EXPECT_NO_THROW catches a failure of the
    // call below, so the old folder is still put back for the tests that follow.
    const fs::path eski = fs::current_path();
    fs::current_path(k.yol());
    // A name beginning with '-' would otherwise be read as an option.
    EXPECT_NO_THROW(libre_donustur(soffice, "-env:x.docx", k / "x.pdf", k.yol()));
    fs::current_path(eski);
    // The source is the last argument; it must arrive with the folder in front, so that it starts
    // with a slash instead of a dash.
    EXPECT_EQ(satirlar(k / "lo/argumanlar.txt").back(), (k / "-env:x.docx").string());
    EXPECT_TRUE(fs::exists(k / "x.pdf"));
}

TEST(LibreDonustur, ProfilAdresi)
{
    // Non-ASCII letters are encoded byte by byte in UTF-8 (ç becomes %C3%A7), and a literal % is
    // itself encoded. A drive path gains a third slash and forward slashes, while its colon stays.
    const std::pair<std::string, std::string> durumlar[] = {
        {"/tmp/lo_1a2b3c/profil", "file:///tmp/lo_1a2b3c/profil"},
        {"/tmp/a b/profil", "file:///tmp/a%20b/profil"},
        {"/tmp/Geçici/profil", "file:///tmp/Ge%C3%A7ici/profil"},
        {"/tmp/%#?/profil", "file:///tmp/%25%23%3F/profil"},
        {"C:\\Users\\Ali Veli\\AppData\\Local\\Temp\\lo_1\\profil",
         "file:///C:/Users/Ali%20Veli/AppData/Local/Temp/lo_1/profil"},
    };
    for (const auto& [yol, adres] : durumlar)
        EXPECT_EQ(profil_adresi(yol), adres) << yol;
}

// The scripts write no PDF, so each run must fail, and the message comes from what was printed:
// error output before standard output, trimmed, at most 120 bytes, with blank text counting as
// nothing.
TEST(LibreDonustur, PdfYoksa_LibreOfficeunKendiMesaji)
{
    // Longer than the 120-byte limit, so the cut shows: 150 letters go in and 120 come back.
    const std::string uzun(150, 'e');
    const struct {
        const char* ad;
        std::string govde;
        std::string mesaj;
    } durumlar[] = {
        {"sessiz", "exit 0", "çıktı bulunamadı"},
        {"yalniz_bosluk", "printf '  \\n\\t' >&2", "çıktı bulunamadı"},
        {"hata_ciktisi", "echo 'her şey yolunda' ; printf '\\n  Error: source file could not be loaded \\n' >&2",
         "Error: source file could not be loaded"},
        {"yalniz_cikti", "echo '  yalnız çıktı  '", "yalnız çıktı"},
        {"ilk_120_bayt", "printf '" + uzun + "' >&2", std::string(120, 'e')},
        // 119 ASCII bytes and a two-byte letter: the cut half becomes U+FFFD.
        {"yarim_harf", "printf '" + std::string(119, 'a') + "ş' >&2", std::string(119, 'a') + "\xEF\xBF\xBD"},
    };
    for (const auto& d : durumlar) {
        GeciciKlasor k;
        const fs::path soffice = program_yaz(k / "soffice", d.govde);
        dosya_yaz(k / "a.docx", "belge");
        // The message is compared as well as the type, hence the explicit catch. Another exception
        // type would leave the test body and fail it.
        try {
            libre_donustur(soffice, k / "a.docx", k / "a.pdf", k.yol());
            ADD_FAILURE() << d.ad << ": no failure";
        } catch (const DonusumHatasi& h) {
            EXPECT_EQ(h.what(), d.mesaj) << d.ad;
        }
        EXPECT_FALSE(fs::exists(k / "a.pdf")) << d.ad;
    }
}

// The state letter of a process in /proc, or none once it is gone.
std::optional<char> surec_durumu(const std::string& pid)
{
    std::ifstream f("/proc/" + pid + "/stat");
    std::string s;
    // Once the process is gone the file cannot be opened, so getline fails and the result is
    // empty.
    if (!std::getline(f, s) || s.rfind(')') == std::string::npos)
        return std::nullopt;
    // The program name stands in parentheses and may itself contain spaces or a ')', so the last
    // ')' is the anchor. In "42 (sleep) S 1" the state is two characters after it.
    return s[s.rfind(')') + 2];
}

// Killing the launcher alone would leave its child running, so the child's process id is saved to
// a file and looked up after the time-out.
TEST(LibreDonustur, SureAsilinca_ProgramVeCocuklariOldurulur)
{
    GeciciKlasor k;
    // Like LibreOffice's launcher: ignores SIGTERM and waits for a child of its own.
    const fs::path soffice =
        program_yaz(k / "soffice", "trap '' TERM\nsleep 60 &\necho $! > \"$(dirname \"$0\")/cocuk\"\nwait");
    dosya_yaz(k / "a.docx", "belge");
    EXPECT_THROW(libre_donustur(soffice, k / "a.docx", k / "a.pdf", k.yol(), 1s), SurecZamanAsimi);

    const std::string cocuk = satirlar(k / "cocuk").at(0);
    // A killed process stays in /proc as 'Z' until its parent collects it, so that state counts as
    // dead. Polling allows for the delay between the kill and its effect.
    EXPECT_TRUE(bekle_ki([&] {
        const auto durum = surec_durumu(cocuk);
        return !durum || *durum == 'Z';
    }))
        << "the launcher's child survived the kill";
    EXPECT_FALSE(fs::exists(k / "a.pdf"));
}

TEST(LibreDonustur, ProgramBaslatilamazsa)
{
    GeciciKlasor k;
    dosya_yaz(k / "a.docx", "belge");
    dosya_yaz(k / "calistirilamaz", "x"); // not executable
    // A missing file and a file without execute permission must be reported alike, as a failure to
    // start and not as a failed conversion.
    for (const fs::path& program : {k / "yok", k / "calistirilamaz"})
        EXPECT_THROW(libre_donustur(program, k / "a.docx", k / "a.pdf", k.yol()), SurecBaslatilamadi) << program;
}

TEST(LibreOfficeArayici, PathOnce_ProgramFilesSonra_OlumsuzSonucSaklanir)
{
    GeciciKlasor k;
    const fs::path yoldaki = program_yaz(k / "yol/soffice", "exit 0");
    const fs::path kurulu = program_yaz(k / "pf/LibreOffice/program/soffice.exe", "exit 0");
    OrtamDegiskeni program_files("ProgramFiles", (k / "pf").string());
    {
        // Both copies can be found here, so the result shows that PATH wins; the missing first
        // entry must not stop the search.
        OrtamDegiskeni path("PATH", "/yok:" + (k / "yol").string());
        EXPECT_EQ(LibreOfficeArayici().bul(), yoldaki);
    }
    {
        OrtamDegiskeni path("PATH", "/yok");
        EXPECT_EQ(LibreOfficeArayici().bul(), kurulu);
    }
    {
        OrtamDegiskeni path("PATH", "/yok");
        // Hides the outer ProgramFiles value for this block. The guards are destroyed in reverse
        // order, so each puts back the value it found.
        OrtamDegiskeni yok("ProgramFiles", "/yok");
        // One object is kept for both searches, since the remembered result lives in it; the
        // blocks above use a fresh one each.
        LibreOfficeArayici arayici;
        EXPECT_EQ(arayici.bul(), std::nullopt);
        // Installed while the program runs: not seen until a restart.
        OrtamDegiskeni simdi("PATH", (k / "yol").string());
        EXPECT_EQ(arayici.bul(), std::nullopt);
    }
}

TEST(LibreOfficeArayici, AyniAndaSoranlar_AyniSonucuAlir)
{
    GeciciKlasor k;
    const fs::path yoldaki = program_yaz(k / "yol/soffice", "exit 0");
    OrtamDegiskeni path("PATH", (k / "yol").string());
    LibreOfficeArayici arayici;
    // Sized before the threads start, so each writes to its own element and the vector does not
    // move. The results are read after all joins.
    std::vector<std::optional<fs::path>> sonuclar(4);
    std::vector<std::thread> iplikler;
    for (auto& s : sonuclar)
        iplikler.emplace_back([&] { s = arayici.bul(); });
    for (auto& i : iplikler)
        i.join();
    for (const auto& s : sonuclar)
        EXPECT_EQ(s, yoldaki);
}

} // namespace
} // namespace nurvela::test
