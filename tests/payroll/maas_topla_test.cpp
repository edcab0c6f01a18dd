// Collecting a payroll folder: order, what is left out, and the output folder.

#include "payroll/maas_topla.hpp"

#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace nurvela::test {
namespace {

std::vector<std::string> goreli(const std::vector<fs::path>& yollar, const fs::path& kok)
{
    std::vector<std::string> sonuc;
    for (const fs::path& y : yollar)
        sonuc.push_back(y.lexically_relative(kok).generic_string());
    return sonuc;
}

void bos_dosya(const fs::path& yol)
{
    fs::create_directories(yol.parent_path());
    dosya_yaz(yol, "x");
}

TEST(MaasTopla, KokDosyalariOnceAdSirasiylaSonraAltKlasorler)
{
    GeciciKlasor k;
    for (const char* ad : {"b.pdf", "a.docx", "Scan.JPG", "C.txt", "notes.odp", "TOPLU_Terfi.pdf", "toplu_Terfi.pdf",
                           "benioku.md", "resim.heic", "alt/z.pdf", "alt/y.png", "alt/TOPLU_x.pdf",
                           "Maas_Hazir/hazir.pdf", "Maas_Hazir/ic/derin.pdf", "Eski_Maas_Hazir_2/eski.pdf",
                           "Maas_Birlestirilen/b.pdf", "maas_hazir/kucuk.pdf"})
        bos_dosya(k / ad);
    fs::create_directories(k / "bos");

    const auto bulunan = goreli(_maas_dosya_topla(k.yol()), k.yol());
    // The root's files first, by code point (capitals first); then each subfolder's.
    const std::vector<std::string> kok_dosyalari = {"C.txt", "Scan.JPG", "a.docx", "b.pdf", "notes.odp",
                                                    "resim.heic", "toplu_Terfi.pdf"};
    ASSERT_GE(bulunan.size(), kok_dosyalari.size());
    EXPECT_EQ(std::vector<std::string>(bulunan.begin(), bulunan.begin() + 7), kok_dosyalari);
    // The subfolders come in the order the file system lists them: compare as sets.
    std::vector<std::string> altlar(bulunan.begin() + 7, bulunan.end());
    std::sort(altlar.begin(), altlar.end());
    EXPECT_EQ(altlar, (std::vector<std::string>{"alt/y.png", "alt/z.pdf", "maas_hazir/kucuk.pdf"}));
    // A folder's files stay together, in name order.
    const auto y = std::find(bulunan.begin(), bulunan.end(), "alt/y.png");
    ASSERT_NE(y, bulunan.end());
    EXPECT_EQ(*(y + 1), "alt/z.pdf");
}

TEST(MaasTopla, CiktiKlasoruVeMaasHazirIcindekiKok)
{
    GeciciKlasor k;
    bos_dosya(k / "kaynak/a.pdf");
    bos_dosya(k / "kaynak/cikti/eski.pdf");
    bos_dosya(k / "kaynak/cikti/alt/eski2.pdf");
    bos_dosya(k / "kaynak/ciktilar/b.pdf");   // only a common beginning: kept
    // Left out as the folder or below it, whether given relative, absolute or with a closing separator.
    for (const fs::path& haric : {k / "kaynak/cikti", k / "kaynak/cikti/", k / "kaynak/./cikti"})
        EXPECT_EQ(goreli(_maas_dosya_topla(k / "kaynak", haric), k / "kaynak"),
                  (std::vector<std::string>{"a.pdf", "ciktilar/b.pdf"}))
            << haric;

    // A root that itself lies inside "Maas_Hazir" lists nothing; so does a missing one.
    bos_dosya(k / "Maas_Hazir/okul/c.pdf");
    EXPECT_TRUE(_maas_dosya_topla(k / "Maas_Hazir/okul").empty());
    EXPECT_TRUE(_maas_dosya_topla(k / "yok").empty());
}

#ifndef _WIN32 // POSIX only: a folder's permissions taken away
TEST(MaasTopla, KlasorBaglantisiIzlenmezOkunamayanAtlanir)
{
    GeciciKlasor k;
    bos_dosya(k / "kaynak/a.pdf");
    bos_dosya(k / "baska/gizli.pdf");
    fs::create_directory_symlink(k / "baska", k / "kaynak/bag");
    bos_dosya(k / "kaynak/kilitli/k.pdf");
    fs::permissions(k / "kaynak/kilitli", fs::perms::none);
    const auto bulunan = goreli(_maas_dosya_topla(k / "kaynak"), k / "kaynak");
    fs::permissions(k / "kaynak/kilitli", fs::perms::owner_all);
    EXPECT_EQ(std::count(bulunan.begin(), bulunan.end(), "bag/gizli.pdf"), 0);
    EXPECT_EQ(bulunan.front(), "a.pdf");
    if (bulunan.size() == 2 && bulunan.back() == "kilitli/k.pdf")
        return;   // root reads any folder: only the link could be checked
    EXPECT_EQ(bulunan, std::vector<std::string>{"a.pdf"});
}
#endif

} // namespace
} // namespace nurvela::test
