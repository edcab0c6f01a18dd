// Copying pages keeps what they carry: links remapped or dropped, fields made
// independent, bookmarks of the copied pages, and no page pulled in unseen.

#include "fikstur.hpp"
#include "tasiyan_pdf.hpp"

#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

const std::vector<std::string> FORM_ALANLARI = {"ad", "soyad", "tc", "adres", "telefon",
                                               "eposta", "tarih", "veli.ad", "veli.telefon"};

// One page holding the nine fields above, the last two below a parent "veli".
TasiyanPdf form_tarifi()
{
    TasiyanPdf t;
    for (const std::string& ad : FORM_ALANLARI) {
        const size_t nokta = ad.find('.');
        AlanTarifi a{ad, "deger_" + ad, 0, {}};
        if (nokta != std::string::npos)
            a = {ad.substr(nokta + 1), "deger_" + ad, 0, ad.substr(0, nokta)};
        t.alanlar.push_back(a);
    }
    return t;
}

// Saves `hedef` plainly, as the merge does, and checks the file with qpdf.
void kaydet_ve_denetle(Belge& hedef, const fs::path& yol)
{
    kaydet(hedef, yol, KayitAyari::duz());
    EXPECT_EQ(qpdf_denetle(yol), "");
}

} // namespace

TEST(Kopya, BaglarKopyalananSayfayaYonelirKopyalanmayanaGidenDuser)
{
    GeciciKlasor k;
    // Page 1 links to pages 2, 3 and 4 (by /Dest, a GoTo action and a named
    // destination) and to a web address.
    TasiyanPdf t;
    t.sayfa_sayisi = 4;
    t.baglar = {{0, 1, {}, false, false}, {0, 2, {}, true, false}, {0, 3, {}, false, true},
                {0, -1, "https://example.org/", false, false}};
    tasiyan_pdf_yaz(k / "b.pdf", t);

    // Pages 4, 1, 2 in that order, each from an opening of its own (as the
    // organizer copies); page 3 stays behind.
    Belge hedef = Belge::yeni();
    SayfaKopyalayici kopyalayici(hedef);
    for (int sayfa : {3, 0, 1})
        kopyalayici.sayfa_kopyala(Belge::ac(k / "b.pdf"), utf8(k / "b.pdf"), sayfa);
    kopyalayici.bitir();
    kaydet_ve_denetle(hedef, k / "c.pdf");

    EXPECT_EQ(not_turleri(k / "c.pdf", 1), (std::vector<std::string>{"Link", "Link", "Link"}));
    // To page 2 (copied after the link) and page 4 (before it); the web address as it was.
    EXPECT_EQ(bag_hedefleri(k / "c.pdf", 1), (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(sayfa_nesnesi_sayisi(k / "c.pdf"), 3);
}

TEST(Kopya, BolunenParcaKendiSayfalarininBaglariniVeYerImleriniTutar)
{
    GeciciKlasor k;
    TasiyanPdf t;
    t.sayfa_sayisi = 10;
    t.baglar = {{.sayfa = 1, .hedef = 8}};
    t.yer_imleri = {{"Bolum 1", 0, {{"Kisim 1.1", 6, {}}}}, {"Bolum 2", 8, {}}};
    tasiyan_pdf_yaz(k / "tez.pdf", t);
    const Belge kaynak = Belge::ac(k / "tez.pdf");

    struct Parca {
        int ilk, son;
        std::vector<int> bag;                // the links of the part's page that was page 2
        std::vector<OkunanYerImi> yer_imleri;
    };
    const Parca parcalar[] = {
        {0, 10, {8}, {{"Bolum 1", 0, {{"Kisim 1.1", 6, {}}}}, {"Bolum 2", 8, {}}}},
        // Page 9 is in the other part: the link goes; "Kisim 1.1" goes with its page.
        {0, 5, {}, {{"Bolum 1", 0, {}}}},
        // Its parent's page is in the first part: "Kisim 1.1" moves up.
        {1, 10, {7}, {{"Kisim 1.1", 5, {}}, {"Bolum 2", 7, {}}}},
    };
    for (const Parca& p : parcalar) {
        SCOPED_TRACE(std::to_string(p.ilk) + ".." + std::to_string(p.son));
        Belge parca = Belge::yeni();
        sayfalari_kopyala(parca, kaynak, p.ilk, p.son);
        kaydet_ve_denetle(parca, k / "parca.pdf");
        EXPECT_EQ(bag_hedefleri(k / "parca.pdf", 1 - p.ilk), p.bag);
        EXPECT_EQ(yer_imleri(k / "parca.pdf"), p.yer_imleri);
        EXPECT_EQ(sayfa_nesnesi_sayisi(k / "parca.pdf"), p.son - p.ilk);
    }
}

TEST(Kopya, AyniSayfaIkiKezKopyalanincaAlanlariBagimsizOlur)
{
    GeciciKlasor k;
    tasiyan_pdf_yaz(k / "form.pdf", form_tarifi());
    TasiyanPdf bagli;
    bagli.sayfa_sayisi = 2;
    bagli.baglar = {{.sayfa = 0, .hedef = 1}};
    bagli.notlar = {{0, "Highlight"}};
    tasiyan_pdf_yaz(k / "bagli.pdf", bagli);

    Belge hedef = Belge::yeni();
    SayfaKopyalayici kopyalayici(hedef);
    kopyalayici.sayfa_kopyala(Belge::ac(k / "form.pdf"), "form", 0);
    kopyalayici.sayfa_kopyala(Belge::ac(k / "bagli.pdf"), "bagli", 1);
    kopyalayici.sayfa_kopyala(Belge::ac(k / "bagli.pdf"), "bagli", 0, 90);
    kopyalayici.sayfa_kopyala(Belge::ac(k / "form.pdf"), "form", 0, 270);
    kopyalayici.bitir();
    kaydet_ve_denetle(hedef, k / "c.pdf");

    std::vector<std::string> beklenen = FORM_ALANLARI;
    for (const char* ad : {"ad_2", "soyad_2", "tc_2", "adres_2", "telefon_2", "eposta_2", "tarih_2",
                                  "veli_2.ad", "veli_2.telefon"})
        beklenen.push_back(ad);
    EXPECT_EQ(alan_adlari(k / "c.pdf"), beklenen);
    EXPECT_EQ(not_turleri(k / "c.pdf", 3), std::vector<std::string>(9, "Widget"));
    EXPECT_EQ(alan_degeri(k / "c.pdf", "veli_2.telefon"), "deger_veli.telefon");
    // The turned page keeps its highlight and its link, which follows page 2's copy.
    const Belge c = Belge::ac(k / "c.pdf");
    EXPECT_EQ(c.dondurme(2), 90);
    EXPECT_EQ(c.dondurme(3), 270);
    EXPECT_EQ(not_turleri(k / "c.pdf", 2), (std::vector<std::string>{"Highlight", "Link"}));
    EXPECT_EQ(bag_hedefleri(k / "c.pdf", 2), (std::vector<int>{1}));
    // The form's values are drawn by the widgets' own appearances.
    EXPECT_EQ(gorunumlu_not_sayisi(k / "c.pdf", 3), 9);
}

TEST(Kopya, AyniHedefeArdArdaKopyalamaAlanVeYerImleriniBirlestirir)
{
    GeciciKlasor k;
    TasiyanPdf t = form_tarifi();
    t.yer_imleri = {{"Form", 0, {}}};
    tasiyan_pdf_yaz(k / "form.pdf", t);
    const Belge form = Belge::ac(k / "form.pdf");

    // The one-shot copy twice into one document, as the payroll merge does.
    Belge hedef = Belge::yeni();
    sayfalari_kopyala(hedef, form);
    sayfalari_kopyala(hedef, form);
    kaydet_ve_denetle(hedef, k / "c.pdf");
    const std::vector<std::string> adlar = alan_adlari(k / "c.pdf");
    ASSERT_EQ(adlar.size(), 18u);
    EXPECT_EQ(adlar[9], "ad_2");
    EXPECT_EQ(yer_imleri(k / "c.pdf"), (std::vector<OkunanYerImi>{{"Form", 0, {}}, {"Form", 1, {}}}));
}
