// Phones' big HEIC photos: 108 and 200 MP pictures, stored as grids of tiles,
// become pages; a file that claims more pixels than that is refused before
// anything is decoded.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/heic.hpp"
#include "donusturucu/kurulum.hpp"

#include "fikstur.hpp"
#include "heic_fikstur.hpp"
#include "resim_fikstur.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

TEST(HeicBoyutu, TelefonFotograflariGirerFazlasiGirmez)
{
    const struct {
        long long en, boy;
        bool uygun;
    } durumlar[] = {
        {12000, 9000, true},    // 108 MP
        {16320, 12240, true},   // 200 MP, both ways round
        {12240, 16320, true},
        {16384, 16384, true},
        {16385, 16384, false},
        {32768, 32768, false},  // libheif's own limit on each side
        {40000, 1000, true},    // a panorama: the pixel count decides
        {0, 1000, false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(heic_boyutu_uygun(d.en, d.boy), d.uygun) << d.en << " x " << d.boy;
}

class Heic : public ::testing::Test {
protected:
    void SetUp() override
    {
        donusturucu_hazirla(); // the image libraries start with the first image
        ASSERT_TRUE(HEIC_AKTIF) << "libheif with an HEVC decoder is part of the build";
    }
    test::GeciciKlasor kaynaklar;
    test::GeciciKlasor gecici;
    Donusturucu donusturucu{gecici.yol()};
};

TEST_F(Heic, YuzSekizMegapikselIzgaraBirSayfaOlur)
{
    const fs::path heic = kaynaklar / "108mp.heic";
    test::izgara_heic_yaz(heic, 12000, 9000, {0, 0, 255});
    const fs::path pdf = donusturucu.pdf_yap(heic);
    ASSERT_EQ(test::sayfa_sayisi(pdf), 1);
    const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
    EXPECT_EQ(r.en, 4000);
    EXPECT_EQ(r.boy, 3000);
    const std::vector<int> renk = test::sayfa_rengi(pdf, 0, 0.99, 0.99);   // the cropped corner tile too
    EXPECT_LT(renk[0], 40);
    EXPECT_GT(renk[2], 215);
}

TEST_F(Heic, SiniriAsanIzgaraCozulmedenReddedilir)
{
    const fs::path heic = kaynaklar / "bomba.heic";
    test::izgara_heic_yaz(heic, 16400, 16400, {255, 0, 0});   // 269 MP declared in a few kB
    EXPECT_LT(fs::file_size(heic), 100'000u);
    const auto once = std::chrono::steady_clock::now();
    try {
        donusturucu.pdf_yap(heic);
        ADD_FAILURE() << "converted";
    } catch (const DonusumHatasi& e) {
        EXPECT_STREQ(e.what(), "Resim açılamadı: resim çok büyük (16400 x 16400 piksel).");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::seconds(2));   // nothing was decoded
}

TEST_F(Heic, KesikDosyaninNedeniOkunurKalir)
{
    // libheif's reason belongs to its context: it must be read before the context goes.
    const fs::path tam = kaynaklar / "tam.heic";
    test::izgara_heic_yaz(tam, 1024, 1024, {0, 255, 0});
    const std::string bayt = test::dosya_oku(tam);
    const fs::path kesik = kaynaklar / "kesik.heic";
    test::dosya_yaz(kesik, bayt.substr(0, bayt.size() / 3));
    std::vector<std::string> mesajlar;
    for (int i = 0; i < 3; ++i) {
        try {
            donusturucu.pdf_yap(kesik);
            ADD_FAILURE() << "converted";
        } catch (const DonusumHatasi& e) {
            mesajlar.push_back(e.what());
        }
    }
    ASSERT_EQ(mesajlar.size(), 3u);
    EXPECT_THAT(mesajlar[0], ::testing::MatchesRegex("Resim açılamadı: [ -~]+"));
    EXPECT_EQ(mesajlar[1], mesajlar[0]);
    EXPECT_EQ(mesajlar[2], mesajlar[0]);
}

} // namespace
} // namespace nurvela
