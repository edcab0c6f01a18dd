// The compress mode's job without a window: output names, per-row texts, shares of
// the total target and the summary.

#include "compress/sikistirma.hpp"
#include "compress/sikistirma_isi.hpp"
#include "fikstur.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <clocale>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(SikistirmaIsi, SatirVeOzetMetinleri)
{
    const std::pair<std::string, std::string> durumlar[] = {
        {satir_sonucu(10, 3), "→ 3.00 MB  (%70 küçüldü)"},
        {satir_sonucu(2.5, 2.5), "→ 2.50 MB  (%0 küçüldü)"},
        {satir_sonucu(0, 0), "→ 0.00 MB  (%0 küçüldü)"},
        {satir_sonucu(3, 1), "→ 1.00 MB  (%67 küçüldü)"},
        {hata_sonucu("PDF açılamadı: çok uzun bir dosya adı.pdf"), "❌ PDF açılamadı: çok uzun bir do"},
        {hata_sonucu("kısa"), "❌ kısa"},
        {ozet_metni(42.3, 12.8, 0, std::nullopt), "✔ Bitti: 42.3 MB → 12.8 MB"},
        {ozet_metni(42.3, 12.8, 2, 10.0), "✔ Bitti: 42.3 MB → 12.8 MB  (2 hata)  ⚠ hedef 10 MB aşıldı"},
        {ozet_metni(42.3, 12.8, 0, 80.0), "✔ Bitti: 42.3 MB → 12.8 MB"},
        {ozet_metni(100, 85, 0, 80.0), "✔ Bitti: 100.0 MB → 85.0 MB  ⚠ hedef 80 MB aşıldı"},
    };
    for (const auto& [olan, beklenen] : durumlar)
        EXPECT_EQ(olan, beklenen);
    bool uyari = false;
    ozet_metni(100, 85, 0, 80.0, &uyari);
    EXPECT_TRUE(uyari);
    ozet_metni(100, 85, 3, std::nullopt, &uyari);
    EXPECT_FALSE(uyari);
}

TEST(SikistirmaIsi, AyniAdliKaynaklarVeKaynakAdindakiCiktiUstUsteYazilmaz)
{
    GeciciKlasor k;
    fs::create_directories(k / "a");
    fs::create_directories(k / "b");
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 900, 700)}, "Tarama");
    p.kaydet(k / "a" / "rapor.pdf");
    siki_pdf_yaz(k / "b" / "rapor.pdf", 2);
    pdf_yaz(k / "a" / "rapor_kucuk.pdf", 1); // a source where the first output would go
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    dosya_yaz(k / "a" / "eski_kucuk.pdf", "an earlier run's output is replaced");
    const std::vector<SikistirmaGirdisi> girdiler = {
        {k / "a" / "rapor.pdf", _mb(k / "a" / "rapor.pdf")},
        {k / "b" / "rapor.pdf", _mb(k / "b" / "rapor.pdf")},
        {k / "a" / "rapor_kucuk.pdf", _mb(k / "a" / "rapor_kucuk.pdf")},
        {k / "bozuk.pdf", _mb(k / "bozuk.pdf")},
    };
    std::vector<std::string> kaynaklar;
    for (const auto& g : girdiler)
        kaynaklar.push_back(dosya_oku(g.yol));

    std::vector<std::pair<int, std::string>> satirlar;
    std::vector<double> ilerleme;
    const SikistirmaOzeti ozet = sikistirma_isi(
        girdiler, k / "a", "metin", std::nullopt,
        {.ilerleme = [&](double o) { ilerleme.push_back(o); },
         .satir_bitti = [&](int i, const std::string& s) { satirlar.emplace_back(i, s); }});

    const std::vector<fs::path> beklenen = {k / "a" / "rapor_kucuk_2.pdf", k / "a" / "rapor_kucuk_3.pdf",
                                            k / "a" / "rapor_kucuk_kucuk.pdf", fs::path()};
    EXPECT_EQ(ozet.ciktilar, beklenen);
    for (std::size_t i = 0; i < girdiler.size(); ++i)
        EXPECT_EQ(dosya_oku(girdiler[i].yol), kaynaklar[i]) << i; // sources only read
    EXPECT_EQ(sayfa_metni(k / "a" / "rapor_kucuk_3.pdf", 1), "Sayfa 2");

    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(satirlar[1], std::make_pair(1, satir_sonucu(girdiler[1].once_mb, girdiler[1].once_mb)));
    EXPECT_EQ(satirlar[3], std::make_pair(3, std::string("❌ PDF açılamadı (dosya bozuk ola")));
    EXPECT_EQ(ilerleme, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
    EXPECT_EQ(ozet.hata, 1);
    EXPECT_FALSE(ozet.uyari);
    double sonra = 0;
    for (int i = 0; i < 3; ++i)
        sonra += _mb(beklenen[i]);
    double once = 0;
    for (const auto& g : girdiler)
        once += g.once_mb;
    EXPECT_EQ(ozet.metin, ozet_metni(once, sonra, 1, std::nullopt));
}

TEST(SikistirmaIsi, HedefKayitliBoyutlaOrantiliPaylastirilir)
{
    // The same scan twice; the sizes recorded when the rows were added make the
    // first row's share tiny (it has to be rasterized) and the second's generous
    // (the first rung, which keeps the text, is enough).
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 1200, 1600)}, "Tarama");
    p.kaydet(k / "bir.pdf");
    fs::copy_file(k / "bir.pdf", k / "iki.pdf");
    const double mb = _mb(k / "bir.pdf");
    const std::vector<SikistirmaGirdisi> girdiler = {{k / "bir.pdf", 1}, {k / "iki.pdf", 999}};

    const SikistirmaOzeti ozet = sikistirma_isi(girdiler, k.yol(), "hedef", mb);
    EXPECT_EQ(sayfa_metni(k / "bir_kucuk.pdf", 0), "");
    EXPECT_EQ(sayfa_metni(k / "iki_kucuk.pdf", 0), "Tarama");
    EXPECT_FALSE(fs::exists(k / "bir_kucuk.pdf.deneme.pdf"));
    EXPECT_FALSE(ozet.uyari);

    // A total no file can reach: each keeps its smallest result, the summary warns.
    const SikistirmaOzeti asan = sikistirma_isi({{k / "bir.pdf", mb}}, k / "x", "hedef", 0.0001);
    EXPECT_EQ(asan.hata, 1); // the output folder does not exist
    fs::create_directory(k / "x");
    const SikistirmaOzeti sigmayan = sikistirma_isi({{k / "bir.pdf", mb}}, k / "x", "hedef", 0.0001);
    EXPECT_TRUE(sigmayan.uyari);
    EXPECT_NE(sigmayan.metin.find("  ⚠ hedef 0 MB aşıldı"), std::string::npos) << sigmayan.metin;
}

// Two names for one file on Windows take two output names, Turkish letters too;
// "İ" and "i" are two letters there, "ı" and "I" one.
TEST(SikistirmaIsi, CiktiAdlariWindowsGibiKarsilastirilir)
{
    GeciciKlasor k;
    const char* const adlar[] = {"ŞUBAT.pdf", "şubat.pdf", "IRMAK.pdf", "ırmak.pdf", "İNCE.pdf", "ince.pdf"};
    std::vector<SikistirmaGirdisi> girdiler;
    for (std::size_t i = 0; i < std::size(adlar); ++i) {
        const fs::path klasor = k / std::to_string(i);
        fs::create_directories(klasor);
        pdf_yaz(klasor / adlar[i], 1);
        girdiler.push_back({klasor / adlar[i], _mb(klasor / adlar[i])});
    }
    fs::create_directories(k / "cikti");
    const SikistirmaOzeti ozet = sikistirma_isi(girdiler, k / "cikti", "metin", std::nullopt);

    std::vector<std::string> ciktilar;
    for (const fs::path& c : ozet.ciktilar)
        ciktilar.push_back(utf8(c.filename()));
    EXPECT_EQ(ciktilar, (std::vector<std::string>{"ŞUBAT_kucuk.pdf", "şubat_kucuk_2.pdf", "IRMAK_kucuk.pdf",
                                                  "ırmak_kucuk_2.pdf", "İNCE_kucuk.pdf", "ince_kucuk.pdf"}));
    EXPECT_EQ(ozet.hata, 0);
}

// The window runs under the locale of its environment, where the C library
// writes "12,8"; the row and summary texts keep their decimal point.
TEST(SikistirmaIsi, MetinlerTurkceYerelAyardaNoktaliKalir)
{
    const std::string onceki = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8"))
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    EXPECT_EQ(satir_sonucu(10, 3), "→ 3.00 MB  (%70 küçüldü)");
    EXPECT_EQ(ozet_metni(42.3, 12.8, 2, 10.0), "✔ Bitti: 42.3 MB → 12.8 MB  (2 hata)  ⚠ hedef 10 MB aşıldı");
    std::setlocale(LC_ALL, onceki.c_str());
}
