// hedefe_sigdir: the four-rung ladder, each rung from the source, the smallest
// result kept and the trial file always removed.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

void tarama_yaz(const fs::path& hedef)
{
    ResimliPdf p;
    for (unsigned i = 1; i <= 2; ++i)
        p.sayfa({p.resim(ResimTuru::rgb, 1000, 1400, i)}, "Tarama");
    p.kaydet(hedef);
}

std::vector<std::string> klasordekiler(const fs::path& klasor)
{
    std::vector<std::string> adlar;
    for (const auto& g : fs::directory_iterator(klasor))
        adlar.push_back(g.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

} // namespace

TEST(HedefeSigdir, UlasilamayanHedefteDortBasamakDenenirEnKucukKalirDenemeSilinir)
{
    GeciciKlasor k;
    tarama_yaz(k / "kaynak.pdf");
    // The rungs one by one, to know which result is the smallest.
    GeciciKlasor basamaklar;
    sikistir_metin_koru(k / "kaynak.pdf", basamaklar / "1.pdf", 75, 1600);
    sikistir_rasterize(k / "kaynak.pdf", basamaklar / "2.pdf", 150, 70);
    sikistir_rasterize(k / "kaynak.pdf", basamaklar / "3.pdf", 120, 60);
    sikistir_rasterize(k / "kaynak.pdf", basamaklar / "4.pdf", 100, 50);
    double en_kucuk = _mb(k / "kaynak.pdf");
    for (const char* ad : {"1.pdf", "2.pdf", "3.pdf", "4.pdf"})
        en_kucuk = std::min(en_kucuk, _mb(basamaklar / ad));
    ASSERT_EQ(en_kucuk, _mb(basamaklar / "4.pdf")); // the fixture climbs all the way

    const SigdirmaSonucu s = hedefe_sigdir(k / "kaynak.pdf", k / "hedef.pdf", 0.001);
    EXPECT_FALSE(s.sigdi);
    EXPECT_EQ(s.once, _mb(k / "kaynak.pdf"));
    EXPECT_EQ(s.sonra, en_kucuk);
    EXPECT_EQ(_mb(k / "hedef.pdf"), en_kucuk);
    EXPECT_EQ(klasordekiler(k.yol()), (std::vector<std::string>{"hedef.pdf", "kaynak.pdf"}));
}

TEST(HedefeSigdir, KaynaktanBuyukHedefteIlkBasamakYineCalisirVeSigar)
{
    GeciciKlasor k;
    tarama_yaz(k / "tarama.pdf");
    siki_pdf_yaz(k / "metin.pdf", 3);
    sikistir_metin_koru(k / "tarama.pdf", k / "ilk_basamak.pdf", 75, 1600);

    const SigdirmaSonucu t = hedefe_sigdir(k / "tarama.pdf", k / "hedef.pdf", 500);
    EXPECT_TRUE(t.sigdi);
    EXPECT_EQ(t.sonra, _mb(k / "ilk_basamak.pdf")); // rung 1 only, never a rasterized page
    EXPECT_EQ(sayfa_metni(k / "hedef.pdf", 0), "Tarama");

    // Rung 1 does not make a text PDF smaller: the target is the source's copy.
    const SigdirmaSonucu m = hedefe_sigdir(k / "metin.pdf", k / "hedef2.pdf", 500);
    EXPECT_TRUE(m.sigdi);
    EXPECT_EQ(m.sonra, m.once);
    EXPECT_EQ(dosya_oku(k / "hedef2.pdf"), dosya_oku(k / "metin.pdf"));
    EXPECT_FALSE(fs::exists(k / "hedef2.pdf.deneme.pdf"));
}

TEST(HedefeSigdir, KullanilamayanKaynakHicbirSeyYazdirmaz)
{
    // A password-protected or missing source fails before the first copy.
    GeciciKlasor k;
    pdf_yaz(k / "duz.pdf", 2);
    sifreli_kopya(k / "duz.pdf", k / "sifreli.pdf", "gizli");
    EXPECT_THROW(hedefe_sigdir(k / "sifreli.pdf", k / "hedef.pdf", 0.001), SikistirmaHatasi);
    EXPECT_THROW(hedefe_sigdir(k / "yok.pdf", k / "hedef.pdf", 1), SikistirmaHatasi);
    EXPECT_EQ(klasordekiler(k.yol()), (std::vector<std::string>{"duz.pdf", "sifreli.pdf"}));
}

TEST(HedefeSigdir, OnarimdaSayfalariniKaybedenBasamakAtlanir)
{
    // Text-keeping loses both pages of this source; rasterizing does not, but
    // comes out larger than the tiny source: the target stays the source's copy.
    GeciciKlasor k;
    onarimda_sayfalarini_kaybeden_yaz(k / "bozuk.pdf");
    const SigdirmaSonucu s = hedefe_sigdir(k / "bozuk.pdf", k / "hedef.pdf", 0.0001);
    EXPECT_FALSE(s.sigdi);
    EXPECT_EQ(s.sonra, s.once);
    EXPECT_EQ(dosya_oku(k / "hedef.pdf"), dosya_oku(k / "bozuk.pdf"));
    EXPECT_EQ(klasordekiler(k.yol()), (std::vector<std::string>{"bozuk.pdf", "hedef.pdf"}));
}
