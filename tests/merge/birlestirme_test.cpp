// The merge job: order, duplicates, skipped inputs and a save that must not lose a good file.

#include "fikstur.hpp"
#include "tasiyan_pdf.hpp"

#include "merge/birlestirme.hpp"
#include "pdf/belge.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Inputs known by their own file names.
std::vector<BirlestirmeGirdisi> girdiler(const std::vector<fs::path>& yollar)
{
    std::vector<BirlestirmeGirdisi> g;
    for (const fs::path& y : yollar)
        g.push_back({y, utf8(y.filename())});
    return g;
}

} // namespace

TEST(Birlestirme, SayfalarListeSirasindaVeAyniBelgeIkiKezEklenir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    pdf_yaz(k / "b.pdf", {{300, 300, "Beta", 90}});
    std::vector<std::pair<int, int>> adimlar;
    const auto sonuc = pdfleri_birlestir(girdiler({k / "b.pdf", k / "a.pdf", k / "b.pdf"}), k / "c.pdf",
                                         [&](int i, int t) { adimlar.emplace_back(i, t); });
    EXPECT_EQ(sonuc.sayfa_sayisi, 4);
    EXPECT_EQ(sonuc.atlanan, 0);
    EXPECT_EQ(adimlar, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    const char* beklenen[] = {"Beta", "Alfa 1", "Alfa 2", "Beta"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sayfa_metni(k / "c.pdf", i), beklenen[i]);
    EXPECT_EQ(pdf::Belge::ac(k / "c.pdf").dondurme(3), 90); // pages are copied as stored
}

TEST(Birlestirme, AcilamayanGirdiAtlanirAdiSoylenir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1, "Alfa");
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    pdf_yaz(k / "kilitli_acik.pdf", 1);
    sifreli_kopya(k / "kilitli_acik.pdf", k / "kilitli.pdf", "gizli");
    std::vector<int> adimlar;
    const auto sonuc = pdfleri_birlestir(girdiler({k / "silinmis.pdf", k / "a.pdf", k / "bozuk.pdf", k / "kilitli.pdf"}),
                                         k / "c.pdf", [&](int i, int) { adimlar.push_back(i); });
    EXPECT_EQ(sonuc.sayfa_sayisi, 1);
    EXPECT_EQ(sonuc.atlanan, 3);
    // Each one named, as the user gave it, for whoever reports the merge.
    EXPECT_EQ(sonuc.atlananlar, (std::vector<std::string>{"silinmis.pdf", "bozuk.pdf", "kilitli.pdf"}));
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
    EXPECT_THROW(pdfleri_birlestir(girdiler({k / "yok.pdf"}), k / "eski.pdf"), std::exception);
    EXPECT_EQ(dosya_oku(k / "eski.pdf"), eski);

    // A folder that does not exist: the save fails and leaves nothing behind.
    EXPECT_THROW(pdfleri_birlestir(girdiler({k / "a.pdf"}), k / "yok" / "c.pdf"), std::exception);

    // A successful merge replaces the existing file whole.
    pdfleri_birlestir(girdiler({k / "a.pdf"}), k / "eski.pdf");
    EXPECT_EQ(pdf::Belge::ac(k / "eski.pdf").sayfa_sayisi(), 1);
    int dosya = 0;
    for ([[maybe_unused]] const auto& g : fs::directory_iterator(k.yol()))
        ++dosya;
    EXPECT_EQ(dosya, 2);
}

TEST(Birlestirme, SayfalarNotlariniAlanlariniVeYerImleriniTasir)
{
    GeciciKlasor k;
    TasiyanPdf notlar;
    notlar.sayfa_sayisi = 2;
    notlar.notlar = {{0, "Highlight"}, {0, "Text"}, {1, "FileAttachment"}};
    tasiyan_pdf_yaz(k / "notlar.pdf", notlar);
    TasiyanPdf form;
    for (const char* ad : {"ad", "soyad", "tc", "adres", "telefon", "eposta", "tarih"})
        form.alanlar.push_back({.ad = ad, .deger = std::string("deger_") + ad});
    form.alanlar.push_back({"ad", "veli_adi", 0, "veli"});
    form.alanlar.push_back({"telefon", "veli_telefonu", 0, "veli"});
    tasiyan_pdf_yaz(k / "form.pdf", form);
    TasiyanPdf bagli;
    bagli.sayfa_sayisi = 3;
    bagli.baglar = {{.sayfa = 0, .hedef = 2}};
    bagli.yer_imleri = {{"Giris", 0, {}}, {"Sonuc", 2, {}}};
    tasiyan_pdf_yaz(k / "bagli.pdf", bagli);

    // The names the user knows: a converted input's title is its own file's name.
    const auto sonuc = pdfleri_birlestir({{k / "notlar.pdf", "Notlar.pdf"},
                                          {k / "form.pdf", "Başvuru Formu.docx"},
                                          {k / "bagli.pdf", "Bağlı"}},
                                         k / "c.pdf");
    EXPECT_EQ(sonuc.sayfa_sayisi, 6);
    EXPECT_EQ(qpdf_denetle(k / "c.pdf"), "");
    // A note and an attachment come with the popup that shows their text.
    EXPECT_EQ(not_turleri(k / "c.pdf", 0), (std::vector<std::string>{"Highlight", "Text", "Popup"}));
    EXPECT_EQ(not_turleri(k / "c.pdf", 1), (std::vector<std::string>{"FileAttachment", "Popup"}));
    EXPECT_EQ(not_turleri(k / "c.pdf", 2), std::vector<std::string>(9, "Widget"));
    EXPECT_EQ(alan_adlari(k / "c.pdf"), (std::vector<std::string>{"ad", "soyad", "tc", "adres", "telefon", "eposta",
                                                                  "tarih", "veli.ad", "veli.telefon"}));
    EXPECT_EQ(alan_degeri(k / "c.pdf", "veli.telefon"), "veli_telefonu");
    EXPECT_EQ(bag_hedefleri(k / "c.pdf", 3), (std::vector<int>{5}));
    EXPECT_EQ(yer_imleri(k / "c.pdf"), (std::vector<OkunanYerImi>{{"Notlar", 0, {}},
                                                                  {"Başvuru Formu", 2, {}},
                                                                  {"Bağlı", 3, {{"Giris", 3, {}}, {"Sonuc", 5, {}}}}}));
    EXPECT_EQ(sayfa_nesnesi_sayisi(k / "c.pdf"), 6);
}

TEST(Birlestirme, AyniAdliAlanlarBagimsizKalir)
{
    GeciciKlasor k;
    tasiyan_pdf_yaz(k / "a.pdf", {.alanlar = {{.ad = "ad", .deger = "Ali"}, {"ogrenci", "", 0, "sinif"}}});
    tasiyan_pdf_yaz(k / "b.pdf", {.alanlar = {{.ad = "ad", .deger = "Ayse"}}});
    pdfleri_birlestir(girdiler({k / "a.pdf", k / "b.pdf", k / "a.pdf"}), k / "c.pdf");
    EXPECT_EQ(alan_adlari(k / "c.pdf"),
              (std::vector<std::string>{"ad", "sinif.ogrenci", "ad_2", "ad_3", "sinif_2.ogrenci"}));
    EXPECT_EQ(alan_degeri(k / "c.pdf", "ad"), "Ali");
    EXPECT_EQ(alan_degeri(k / "c.pdf", "ad_2"), "Ayse");
    EXPECT_EQ(alan_degeri(k / "c.pdf", "ad_3"), "Ali");
    // No input has bookmarks: the merge adds none.
    EXPECT_TRUE(yer_imleri(k / "c.pdf").empty());
    EXPECT_EQ(qpdf_denetle(k / "c.pdf"), "");
}
