// The payroll rules as tables: types from names, which types go to HYS, groups,
// the order of a group's documents, and the output names of a run.

#include "payroll/maas_kurallari.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nurvela {
namespace {

TEST(MaasKurallari, TurCikart)
{
    const struct {
        const char* isim;
        std::optional<std::string> tur;
    } durumlar[] = {
        {"a1_137_Terfi_05-06.pdf", "Terfi"},
        {"a1_137_Terfi.pdf", "Terfi"},
        {"a1_137.pdf", std::nullopt},
        {"a1__Terfi.pdf", "Terfi"},              // the second field may be empty
        {"a1_137_.pdf", std::nullopt},           // the third may not
        {"a1_137_Sendika.v2.pdf", "Sendika.v2"}, // only the last extension goes
        {"a1_137_Terfi", "Terfi"},               // no extension at all
        {"x_y_Diğer_z.docx", "Diğer"},
        {"___.pdf", std::nullopt},
        {"rapor.pdf", std::nullopt},
        {"_a_b.pdf", "b"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(tur_cikart(d.isim), d.tur) << d.isim;
}

TEST(MaasKurallari, UzantisizAd)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"rapor.docx", "rapor"}, {"a.b.pdf", "a.b"}, {".pdf", ".pdf"}, {"..pdf", "..pdf"},
        {"rapor", "rapor"},      {"rapor.", "rapor"}, {"", ""},
    };
    for (const auto& [ad, beklenen] : durumlar)
        EXPECT_EQ(uzantisiz(ad), beklenen) << ad;
}

TEST(MaasKurallari, TurAnahtariTurkceIleriBirlestirir)
{
    // Every spelling of one type, Turkish capitals and a decomposed İ among them, has one key.
    const std::pair<const char*, const char*> durumlar[] = {
        {"DİĞER", "diğer"},  {"Diğer", "diğer"},   {"diğer", "diğer"},
        {"Di\xCC\x87\xC4\x9F" "er", "diğer"},              // i + U+0307 + ğ
        {"İzin", "izin"},     {"izin", "izin"},     {"IZIN", "izin"},  {"ızın", "izin"},
        {"DIGER", "diger"},   {"Diger", "diger"},
        {"MaaşÇizelgesi", "maaşçizelgesi"},
        {"Ö\xCC\x87", "ö\xCC\x87"},                          // a dot above on another letter stays
    };
    for (const auto& [tur, anahtar] : durumlar)
        EXPECT_EQ(tur_anahtari(tur), anahtar) << tur;
}

TEST(MaasKurallari, HysDisiTurler)
{
    for (const char* tur : {"Diger", "diger", "DIGER", "Diğer", "DİĞER", "diğer", "MaasCizelgesi", "MAASCIZELGESI",
                            "MAAŞCIZELGESI" /* ş stays ş */})
        EXPECT_EQ(hys_turu_mu(tur), std::string(tur) == "MAAŞCIZELGESI") << tur;
    for (const char* tur : {"MaaşÇizelgesi", "Terfi", "Digerleri", "diger "})
        EXPECT_TRUE(hys_turu_mu(tur)) << tur;
}

TEST(MaasKurallari, GruplarIlkDosyaninYazilisiylaVeIlkGorulmeSirasiyla)
{
    MaasGruplari g;
    g.ekle("a1_1_Terfi_x.pdf", "/t/a1_1_Terfi_x.pdf");
    g.ekle("rapor.docx", "/g/tmp_1_rapor.pdf");
    g.ekle("a2_5_terfi_y.jpg", "/g/tmp_2.pdf");
    g.ekle("b_1_DIGER.pdf", "/t/b.pdf");
    g.ekle("c_1_diger.pdf", "/t/c.pdf");
    g.ekle("rapor.pdf", "/t/rapor.pdf");
    g.ekle("RAPOR.DOCX", "/g/tmp_3.pdf");             // "tek:" + the whole name, lower-cased
    g.ekle("d_1_İzin.pdf", "/t/d.pdf");
    g.ekle("e_1_i\xCC\x87zin.pdf", "/t/e.pdf");        // the same type, lower-cased
    g.ekle("f_1_MaaşÇizelgesi.pdf", "/t/f.pdf");
    g.ekle("g_1_izin.pdf", "/t/g.pdf");                // and as a Turkish user types it
    g.ekle("h_1_DİĞER.pdf", "/t/h.pdf");

    const auto& gr = g.gruplar();
    ASSERT_EQ(gr.size(), 7u);
    const struct {
        const char* cikti_ad;
        bool hys;
        std::size_t belge;
    } beklenen[] = {
        {"TOPLU_Terfi.pdf", true, 2}, {"rapor.pdf", true, 2}, {"TOPLU_DIGER.pdf", false, 2},
        {"rapor.pdf", true, 1},       {"TOPLU_İzin.pdf", true, 3}, {"TOPLU_MaaşÇizelgesi.pdf", true, 1},
        {"TOPLU_DİĞER.pdf", false, 1},
    };
    for (std::size_t i = 0; i < gr.size(); ++i) {
        EXPECT_EQ(gr[i].cikti_ad, beklenen[i].cikti_ad) << i;
        EXPECT_EQ(gr[i].hys, beklenen[i].hys) << i;
        EXPECT_EQ(gr[i].kaynaklar.size(), beklenen[i].belge) << i;
    }
    EXPECT_EQ(gr[0].kaynaklar[1].pdf, "/g/tmp_2.pdf");
    EXPECT_EQ(gr[1].kaynaklar[1].ad, "RAPOR.DOCX");
}

TEST(MaasKurallari, BirlestirmeSirasiKaynakAdlarinaGore)
{
    // Converted documents carry random temporary names: the source names decide.
    const std::vector<MaasBelgesi> kaynaklar = {
        {"a2_2_Terfi.docx", "/g/tmp_111111_a2.pdf"},
        {"a1_1_Terfi.jpg", "/g/tmp_ffffff_a1.pdf"},
        {"B_1_Terfi.pdf", "/k/B_1_Terfi.pdf"},       // capitals before small letters
        {"a1_1_Terfi.jpg", "/g/tmp_000000_ikinci.pdf"}, // an equal name keeps its place
    };
    const auto sirali = birlestirme_sirasi(kaynaklar);
    std::vector<std::string> yollar;
    for (const MaasBelgesi& b : sirali)
        yollar.push_back(b.pdf.string());
    EXPECT_EQ(yollar, (std::vector<std::string>{"/k/B_1_Terfi.pdf", "/g/tmp_ffffff_a1.pdf",
                                                "/g/tmp_000000_ikinci.pdf", "/g/tmp_111111_a2.pdf"}));
}

TEST(MaasKurallari, CiktiPlaniSiraVeTekrarlananAdlar)
{
    auto grup = [](const char* ad) {
        MaasGrubu g;
        g.cikti_ad = ad;
        return g;
    };
    const std::vector<MaasGrubu> gruplar = {
        grup("TOPLU_Terfi.pdf"), grup("rapor.pdf"), grup("TOPLU_Diğer.pdf"), grup("TOPLU_Diger.pdf"),
        grup("Rapor.pdf"),       grup("rapor_2.pdf"), grup("rapor.pdf"), grup("TOPLU_Sendika.v2.pdf"),
    };
    const auto plan = cikti_plani(gruplar);
    std::vector<std::pair<std::size_t, std::string>> gorulen;
    for (const MaasCiktisi& c : plan)
        gorulen.emplace_back(c.grup, c.ad);
    // Lower-cased order, ties as met; a taken name (compared lower-cased) counts on from 2,
    // and a counter never lands on a name given before.
    const std::vector<std::pair<std::size_t, std::string>> beklenen = {
        {1, "rapor.pdf"},           {4, "Rapor_2.pdf"},     {6, "rapor_3.pdf"},
        {5, "rapor_2_2.pdf"},       {3, "TOPLU_Diger.pdf"}, {2, "TOPLU_Diğer.pdf"},
        {7, "TOPLU_Sendika.v2.pdf"}, {0, "TOPLU_Terfi.pdf"},
    };
    EXPECT_EQ(gorulen, beklenen);
}

TEST(MaasKurallari, HysButceleriPayOrantili)
{
    const struct {
        std::vector<double> boyutlar;
        std::vector<double> butceler;
    } durumlar[] = {
        {{50, 30, 20}, {40, 24, 16}},
        {{100}, {80}},
        {{0, 0}, {80, 80}},  // nothing measured: each gets the whole limit
    };
    for (const auto& d : durumlar) {
        const auto b = hys_butceleri(d.boyutlar);
        ASSERT_EQ(b.size(), d.butceler.size());
        for (std::size_t i = 0; i < b.size(); ++i)
            EXPECT_NEAR(b[i], d.butceler[i], 1e-9) << i;
    }
}

} // namespace
} // namespace nurvela
