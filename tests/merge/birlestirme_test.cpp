// The merge job: order, duplicates, skipped inputs and a save that must not lose a good file.

#include "fikstur.hpp"

#include "merge/birlestirme.hpp"
#include "pdf/belge.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(Birlestirme, SayfalarListeSirasindaVeAyniBelgeIkiKezEklenir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    pdf_yaz(k / "b.pdf", {{300, 300, "Beta", 90}});
    std::vector<std::pair<int, int>> adimlar;
    const auto sonuc = pdfleri_birlestir({k / "b.pdf", k / "a.pdf", k / "b.pdf"}, k / "c.pdf",
                                         [&](int i, int t) { adimlar.emplace_back(i, t); });
    EXPECT_EQ(sonuc.sayfa_sayisi, 4);
    EXPECT_EQ(sonuc.atlanan, 0);
    EXPECT_EQ(adimlar, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    const char* beklenen[] = {"Beta", "Alfa 1", "Alfa 2", "Beta"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sayfa_metni(k / "c.pdf", i), beklenen[i]);
    EXPECT_EQ(pdf::Belge::ac(k / "c.pdf").dondurme(3), 90); // pages are copied as stored
}

TEST(Birlestirme, AcilamayanGirdiSessizceAtlanir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1, "Alfa");
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    pdf_yaz(k / "kilitli_acik.pdf", 1);
    sifreli_kopya(k / "kilitli_acik.pdf", k / "kilitli.pdf", "gizli");
    std::vector<int> adimlar;
    const auto sonuc = pdfleri_birlestir({k / "silinmis.pdf", k / "a.pdf", k / "bozuk.pdf", k / "kilitli.pdf"},
                                         k / "c.pdf", [&](int i, int) { adimlar.push_back(i); });
    EXPECT_EQ(sonuc.sayfa_sayisi, 1);
    EXPECT_EQ(sonuc.atlanan, 3);
    EXPECT_EQ(adimlar, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(sayfa_metni(k / "c.pdf", 0), "Alfa 1");
}

TEST(Birlestirme, BasarisizKayitVarOlanDosyayiBozmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    pdf_yaz(k / "eski.pdf", 3);
    const std::string eski = dosya_oku(k / "eski.pdf");

    // Nothing to merge: the job fails and the existing file stays as it was.
    EXPECT_THROW(pdfleri_birlestir({k / "yok.pdf"}, k / "eski.pdf"), std::exception);
    EXPECT_EQ(dosya_oku(k / "eski.pdf"), eski);

    // A folder that does not exist: the save fails and leaves nothing behind.
    EXPECT_THROW(pdfleri_birlestir({k / "a.pdf"}, k / "yok" / "c.pdf"), std::exception);

    // A successful merge replaces the existing file whole.
    pdfleri_birlestir({k / "a.pdf"}, k / "eski.pdf");
    EXPECT_EQ(pdf::Belge::ac(k / "eski.pdf").sayfa_sayisi(), 1);
    int dosya = 0;
    for ([[maybe_unused]] const auto& g : fs::directory_iterator(k.yol()))
        ++dosya;
    EXPECT_EQ(dosya, 2);
}
