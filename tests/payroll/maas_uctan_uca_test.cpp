// The payroll job with the real LibreOffice for Word documents, and nurvela-motor
// maas as a program: the same job, its log on standard output.

#include "maas_fikstur.hpp"

#include "donusturucu/ofis/libreoffice_bul.hpp"
#include "ortak/dosya.hpp"
#include "program_calistir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace nurvela::test {
namespace {

TEST(MaasUctanUca, WordBelgeleriKaynakAdiSirasiylaVeAyniAdliCiktilar)
{
    if (!LibreOfficeArayici().bul())
        GTEST_SKIP() << "LibreOffice is not installed (scripts/install-deps installs it)";
    MaasOrtami o;
    GeciciKlasor k;
    const fs::path kok = k / "okul";
    fs::create_directories(kok);
    foto_yaz(kok / "a1_1_Terfi.jpg");
    docx_yaz(kok / "a2_2_Terfi.docx", {"Ikinci terfi belgesi"});
    docx_yaz(kok / "rapor.docx", {"Word raporu"});
    pdf_yaz(kok / "rapor.pdf", 1, "PDF raporu");
    // The sources are recorded before the run, so that the comparison afterwards shows that it
    // neither changed them nor added anything beside them.
    const auto kaynaklar = klasor_icerigi(kok);

    const MaasSonucu s = o.calistir(kok, k / "cikti");
    ASSERT_EQ(s.bitis, MaasBitisi::altinda) << o.gunluk();
    EXPECT_EQ(klasor_icerigi(kok), kaynaklar);
    // The photo before the Word document, whatever the temporary names of their PDFs.
    const fs::path terfi = k / "cikti" / "TOPLU_Terfi.pdf";
    // A photo page carries no text, so an empty string on page 0 shows that "a1_1_Terfi.jpg" came
    // first.
    EXPECT_EQ(sayfa_metni(terfi, 0), "");
    // rfind() with position 0 tests for a beginning only, so anything after the sentence in the
    // converted page does not matter.
    EXPECT_EQ(sayfa_metni(terfi, 1).rfind("Ikinci terfi belgesi", 0), 0u) << sayfa_metni(terfi, 1);
    // "rapor.docx" comes first in code-point order and keeps the plain name.
    EXPECT_EQ(sayfa_metni(k / "cikti" / "rapor.pdf", 0).rfind("Word raporu", 0), 0u);
    // Both sources would become "rapor.pdf". The PDF is second in order and therefore gets "_2";
    // the 1 at the end of its text is the page number written by pdf_yaz.
    EXPECT_EQ(sayfa_metni(k / "cikti" / "rapor_2.pdf", 0), "PDF raporu 1");
}

TEST(MaasUctanUca, MotorGunluguYazarCiktiYoksaBirDoner)
{
    GeciciKlasor k;
    fs::create_directories(k / "okul");
    pdf_yaz(k / "okul" / "a_1_Terfi.pdf", 1);
    dosya_yaz(k / "okul" / "b_1_Diger.txt", "Diger\n");
    // The exit code tells the outcomes apart: 0 for a finished run, 1 when there is nothing to
    // process, 2 when the output folder is missing from the arguments.
    const SurecCiktisi c = program_calistir({NURVELA_MOTOR, "maas", (k / "okul").string(), (k / "cikti").string()});
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    const std::string bas = "İşlem başlıyor...\n\n─── 2 evrak → 2 dosya ───\nÇıktı klasörü: " + (k / "cikti").string() +
                            "\n\n  ✓ [HYS dışı] TOPLU_Diger.pdf: 1 evrak, ";
    EXPECT_EQ(c.cikti.rfind(bas, 0), 0u) << c.cikti;
    EXPECT_NE(c.cikti.find("\n  ✓ [HYS] TOPLU_Terfi.pdf: 1 evrak, "), std::string::npos) << c.cikti;
    EXPECT_TRUE(c.cikti.ends_with("\nHYS toplamı 80 MB limitinin altında. 👍\n")) << c.cikti;
    EXPECT_TRUE(fs::exists(k / "cikti" / "TOPLU_Terfi.pdf"));

    fs::create_directories(k / "bos");
    const SurecCiktisi bos = program_calistir({NURVELA_MOTOR, "maas", (k / "bos").string(), (k / "cikti2").string(), "--guclu"});
    EXPECT_EQ(bos.cikis_kodu, 1);
    EXPECT_EQ(bos.cikti, "İşlem başlıyor...\n\nİşlenecek dosya bulunamadı.\n");
    EXPECT_EQ(program_calistir({NURVELA_MOTOR, "maas", (k / "bos").string()}).cikis_kodu, 2);
}

#ifndef _WIN32 // POSIX only: a shell-script stand-in for LibreOffice
TEST(MaasUctanUca, OldurulenProgramdanSonraYenidenBaslayinceGeciciDosyaKalmaz)
{
    // A run is killed outright while LibreOffice converts a Word document (a
    // stand-in that never ends); the next start sweeps what it left.
    GeciciKlasor k;
    const fs::path gecici = k / "tmp";
    const fs::path kok = k / "okul";
    fs::create_directories(gecici);
    fs::create_directories(kok);
    fs::create_directories(k / "lo");
    pdf_yaz(kok / "a_1_Terfi.pdf", 1);
    dosya_yaz(kok / "b_1_Terfi.txt", "Terfi\n");
    docx_yaz(kok / "c_1_Sendika.docx", {"Sendika"});
    // The script notes its parent's process number, then its own. exec keeps that number for the
    // sleeping process, so it can still be looked up later. motor.pid is written first, so once
    // soffice.pid exists both files do.
    dosya_yaz(k / "lo" / "soffice", "#!/bin/sh\necho $PPID > '" + (k / "lo" / "motor.pid").string() + "'\n" +
                                        "echo $$ > '" + (k / "lo" / "soffice.pid").string() + "'\nexec /bin/sleep 300\n");
    fs::permissions(k / "lo" / "soffice", fs::perms::owner_all, fs::perm_options::add);
    const SurecOrtami ortam{{}, {{"TMPDIR", gecici.string()}, {"PATH", (k / "lo").string()}}};
    // A file can exist before its line is complete. The closing newline marks it as whole:
    // "4211\n" gives 4211, while "42" gives 0 and the loop reads again.
    auto pid_oku = [&](const char* ad) {
        const std::string metin = dosya_oku(k / "lo" / ad);
        return metin.ends_with("\n") ? std::stoi(metin) : 0;
    };

    // program_calistir returns only when the program ends, so it needs its own thread while the
    // test kills that program. An exception leaving a thread function would end the whole test
    // process, hence the catch.
    std::thread calisan([&] {
        try {
            program_calistir({NURVELA_MOTOR, "maas", kok.string(), (k / "cikti").string()}, ortam);
        } catch (const std::exception&) {
        }
    });
    int motor = 0, soffice = 0;
    // Waits up to 3000 × 20 ms, one minute, for both numbers.
    for (int i = 0; i < 3000 && (motor == 0 || soffice == 0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (fs::exists(k / "lo" / "soffice.pid")) {
            motor = pid_oku("motor.pid");
            soffice = pid_oku("soffice.pid");
        }
    }
    // Must be checked before the kill: process number 0 would send the signal to the test's own
    // process group.
    ASSERT_GT(motor, 0);
    ::kill(motor, SIGKILL);
    calisan.join();
    // LibreOffice went with the program that started it.
    bool yasiyor = true;
    // Signal 0 sends nothing and only asks whether the process exists. It may take a moment to
    // disappear, so it is polled for up to 250 × 20 ms, five seconds.
    for (int i = 0; i < 250 && yasiyor; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        yasiyor = ::kill(soffice, 0) == 0;
    }
    EXPECT_FALSE(yasiyor);
    // Without leftovers here, the empty folder after the restart would prove nothing.
    EXPECT_FALSE(fs::is_empty(gecici)) << "the killed run left its folder";

    // The restart: a run without Word documents, which ends normally.
    fs::remove(kok / "c_1_Sendika.docx");
    const SurecCiktisi c = program_calistir({NURVELA_MOTOR, "maas", kok.string(), (k / "cikti").string()}, ortam);
    EXPECT_EQ(c.cikis_kodu, 0) << c.cikti << c.hata_ciktisi;
    std::vector<std::string> kalanlar;
    for (const auto& g : fs::directory_iterator(gecici))
        kalanlar.push_back(g.path().filename().string());
    EXPECT_TRUE(kalanlar.empty()) << ::testing::PrintToString(kalanlar);
    std::vector<std::string> ciktilar;
    for (const auto& g : fs::directory_iterator(k / "cikti"))
        ciktilar.push_back(g.path().filename().string());
    // Only the finished file may be there: neither run leaves a partial output behind.
    EXPECT_EQ(ciktilar, std::vector<std::string>{"TOPLU_Terfi.pdf"});
}
#endif

} // namespace
} // namespace nurvela::test
