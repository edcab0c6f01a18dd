// pdf_parcala: ranges cut by what their pages weigh once written (shared objects
// once a part), as few parts as the limit allows, cleaning of old parts, spared
// names, and the source deleted last.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "pdf/belge.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// The first line of text of every page of a part: "Sayfa <n>".
std::vector<std::string> sayfa_adlari(const fs::path& pdf)
{
    std::vector<std::string> adlar;
    const int n = pdf::Belge::ac(pdf).sayfa_sayisi();
    for (int s = 0; s < n; ++s)
        adlar.push_back(sayfa_metni(pdf, s));
    return adlar;
}

std::vector<std::string> sayfalar(int ilk, int son)
{
    std::vector<std::string> v;
    for (int i = ilk; i <= son; ++i)
        v.push_back("Sayfa " + std::to_string(i));
    return v;
}

// Ten pages of 300000 bytes each, in a form the page carries but never draws.
void gizli_agir_pdf(const fs::path& hedef)
{
    ResimliPdf p;
    for (int i = 1; i <= 10; ++i)
        p.sayfa({}, "Sayfa " + std::to_string(i), false, 595, 842, 300000);
    p.kaydet(hedef);
}

} // namespace

TEST(PdfParcala, ParcalarSinirinIzinVerdigiKadarAz)
{
    const int MiB = 1048576;
    const struct {
        const char* ad;
        int paylasilan;                       // bytes of one image on every page; 0: none
        int sayfa_resmi;                      // bytes of an image of each page's own
        std::size_t yuk;                      // bytes each page carries undrawn
        std::vector<std::pair<int, int>> araliklar;
    } durumlar[] = {
        // 30 scanned pages of 1 MiB: thirteen fit into 14 MB, not twelve.
        {"tarama", 0, MiB, 0, {{1, 13}, {14, 26}, {27, 30}}},
        // 21 MiB: one 6 MiB image shared by every page and 1.5 MiB of each page's
        // own. The image is paid once a part: two parts, not one a page.
        {"ortak_resim", 6 * MiB, 0, 3 * MiB / 2, {{1, 5}, {6, 10}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        ResimliPdf p;
        const int ortak = d.paylasilan ? p.dolgulu_jpeg(d.paylasilan, 99) : -1;
        const int n = d.araliklar.back().second;
        for (int i = 1; i <= n; ++i) {
            std::vector<int> resimler;
            if (ortak >= 0)
                resimler.push_back(ortak);
            if (d.sayfa_resmi)
                resimler.push_back(p.dolgulu_jpeg(d.sayfa_resmi, i));
            p.sayfa(resimler, "Sayfa " + std::to_string(i), false, 595, 842, d.yuk);
        }
        const fs::path kaynak = k / (std::string(d.ad) + ".pdf");
        p.kaydet(kaynak);
        const double butun = _mb(kaynak);

        const auto parcalar = pdf_parcala(kaynak, 14.0);
        ASSERT_TRUE(parcalar);
        ASSERT_EQ(parcalar->size(), d.araliklar.size());
        double toplam = 0;
        for (std::size_t i = 0; i < parcalar->size(); ++i) {
            const fs::path& parca = (*parcalar)[i];
            EXPECT_EQ(parca, k / (std::string(d.ad) + "_" + std::to_string(i + 1) + ".pdf"));
            EXPECT_EQ(sayfa_adlari(parca), sayfalar(d.araliklar[i].first, d.araliklar[i].second));
            EXPECT_LE(_mb(parca), 14.0);
            toplam += _mb(parca);
        }
        // What is shared is paid once a part, and nothing else is paid twice.
        EXPECT_LT(toplam, butun + (parcalar->size() - 1) * d.paylasilan / 1048576.0 + 0.1);
        EXPECT_FALSE(fs::exists(kaynak));
        EXPECT_EQ(klasordeki_dosyalar(k.yol()).size(), parcalar->size()); // no temporary part left
    }
}

TEST(PdfParcala, SiniriTekBasinaAsanSayfaKendiParcasiOlur)
{
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.dolgulu_jpeg(100000, 1)}, "Sayfa 1");
    p.sayfa({p.dolgulu_jpeg(2 * 1048576, 2)}, "Sayfa 2");
    p.sayfa({p.dolgulu_jpeg(100000, 3)}, "Sayfa 3");
    p.sayfa({p.dolgulu_jpeg(100000, 4)}, "Sayfa 4");
    p.kaydet(k / "b.pdf");
    const auto parcalar = pdf_parcala(k / "b.pdf", 1.0);
    ASSERT_TRUE(parcalar);
    ASSERT_EQ(parcalar->size(), 3u);
    EXPECT_EQ(sayfa_adlari((*parcalar)[0]), sayfalar(1, 1));
    EXPECT_EQ(sayfa_adlari((*parcalar)[1]), sayfalar(2, 2));
    EXPECT_GT(_mb((*parcalar)[1]), 1.0);
    EXPECT_EQ(sayfa_adlari((*parcalar)[2]), sayfalar(3, 4));
}

TEST(PdfParcala, BolunemeyenDosyadaHicbirSeyDegismez)
{
    GeciciKlasor k;
    pdf_yaz(k / "tek.pdf", 1);
    pdf_yaz(k / "kucuk.pdf", 4);
    dosya_yaz(k / "kucuk_3.pdf", "eski parca"); // not cleaned when nothing is split
    pdf_yaz(k / "duz.pdf", 3);
    sifreli_kopya(k / "duz.pdf", k / "sifreli.pdf", "gizli");
    const auto once = klasordeki_dosyalar(k.yol());

    EXPECT_FALSE(pdf_parcala(k / "tek.pdf", 0.001));  // one page, however large
    EXPECT_FALSE(pdf_parcala(k / "kucuk.pdf", 14.0)); // fits in one part
    try {
        pdf_parcala(k / "sifreli.pdf", 0.001);
        ADD_FAILURE() << "no exception";
    } catch (const SikistirmaHatasi& e) {
        EXPECT_EQ(std::string(e.what()), "PDF parola korumalı — önce parolayı kaldırın (sifreli.pdf).");
    }
    EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
}

// Cleaning removes the parts an earlier split of the same stem left, known by
// the mark every part carries, and nothing else: a user's rapor_2024.pdf, a
// text file that only looks like a part, parts written before the mark existed.
// A name the cleaning left standing is passed over like a spared one.
TEST(PdfParcala, YalnizIsaretliEskiParcalarSilinirKorunanVeDoluAdlarAtlanir)
{
    GeciciKlasor k;
    {
        GeciciKlasor onceki;
        gizli_agir_pdf(onceki / "rapor.pdf");
        ASSERT_TRUE(pdf_parcala(onceki / "rapor.pdf", 1.0));
        fs::rename(onceki / "rapor_1.pdf", k / "rapor_7.pdf");
        fs::rename(onceki / "rapor_2.pdf", k / "rapor_12.pdf");
    }
    gizli_agir_pdf(k / "rapor.pdf");
    pdf_yaz(k / "rapor_2024.pdf", 1);
    std::map<std::string, std::string> kalacaklar = {
        {"rapor_2.pdf", "baska bir cikti"},   // spared (given in upper case)
        {"rapor_9.pdf", "korunan eski"},      // spared, not a new name
        {"rapor_4.pdf", "kullanicinin kendi dosyasi"},
        {"rapor_old.pdf", "digits only"},
        {"rapor_7.PDF", "case of the extension counts"},
        {"rapor_7x.pdf", "not only digits"},
        {"raporlar_1.pdf", "another stem"},
    };
    for (const auto& [ad, icerik] : kalacaklar)
        dosya_yaz(k / ad, icerik);
    kalacaklar["rapor_2024.pdf"] = dosya_oku(k / "rapor_2024.pdf");

    const auto parcalar = pdf_parcala(k / "rapor.pdf", 1.0, {"RAPOR_2.PDF", "rapor_9.pdf"});
    ASSERT_TRUE(parcalar);
    std::vector<std::string> adlar;
    for (const fs::path& p : *parcalar) {
        adlar.push_back(p.filename().string());
        EXPECT_EQ(pdf::Belge::ac(p).bilgi("NurvelaParca"), "rapor") << p;
    }
    EXPECT_EQ(adlar, (std::vector<std::string>{"rapor_1.pdf", "rapor_3.pdf", "rapor_5.pdf", "rapor_6.pdf"}));
    EXPECT_EQ(sayfa_adlari((*parcalar)[1]), sayfalar(4, 6));

    auto son = klasordeki_dosyalar(k.yol());
    for (const auto& [ad, icerik] : kalacaklar) {
        EXPECT_EQ(son[ad], icerik) << ad;
        son.erase(ad);
    }
    for (const std::string& ad : adlar)
        son.erase(ad);
    EXPECT_TRUE(son.empty()) << son.begin()->first; // rapor_7, rapor_12 and the source are gone
}

// A part that cannot be written, the first or one after others were: the
// message names the user's file, never the temporary one, and the folder is as
// it was, without the parts written before.
TEST(PdfParcala, YazilamayanParcaKaynagiAdlandirirHicbirParcaKalmaz)
{
    for (const char* engel : {"rapor.p0.tmp.pdf", "rapor.p2.tmp.pdf"}) {
        SCOPED_TRACE(engel);
        GeciciKlasor k;
        gizli_agir_pdf(k / "rapor.pdf");
        fs::create_directory(k / engel);
        const auto once = klasordeki_dosyalar(k.yol());
        try {
            pdf_parcala(k / "rapor.pdf", 1.0);
            ADD_FAILURE() << "no exception";
        } catch (const SikistirmaHatasi& e) {
            EXPECT_STREQ(e.what(), "PDF bölünemedi: rapor.pdf");
        }
        EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
    }
}

// A spared name counts in every letter case Windows would take for it.
TEST(PdfParcala, KorunanAdWindowsGibiKarsilastirilir)
{
    GeciciKlasor k;
    gizli_agir_pdf(k / "şubat.pdf");
    dosya_yaz(k / "şubat_2.pdf", "başka bir çıktı");

    const auto parcalar = pdf_parcala(k / "şubat.pdf", 1.0, {"ŞUBAT_2.PDF"});
    ASSERT_TRUE(parcalar);
    std::vector<std::string> adlar;
    for (const fs::path& p : *parcalar)
        adlar.push_back(utf8(p.filename()));
    EXPECT_EQ(adlar, (std::vector<std::string>{"şubat_1.pdf", "şubat_3.pdf", "şubat_4.pdf", "şubat_5.pdf"}));
    EXPECT_EQ(dosya_oku(k / "şubat_2.pdf"), "başka bir çıktı");
}
