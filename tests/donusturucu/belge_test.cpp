// Straightening document photos: generated photos of drawn pages on a desk are
// found within 1.5 % of the photo's diagonal and come out as the page that was
// drawn; photos with no sheet are never cropped.

#include "donusturucu/belge_bul.hpp"
#include "donusturucu/belge_duzelt.hpp"
#include "donusturucu/donusturucu.hpp"
#include "donusturucu/resim_kareleri.hpp"
#include "donusturucu/vips.hpp"

#include "belge_fikstur.hpp"
#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "pdf/ciz.hpp"
#include "program_calistir.hpp"
#include "resim_fikstur.hpp"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;

// The photo as the converter sees it: saved as a JPEG, decoded grey by the image code.
template <class F>
void gri_oku(const fs::path& jpeg, F&& is)
{
    vips_hazirla();
    gri_resim_kareleri(jpeg, false, is);
}

cv::Mat bitleri_ac(const BelgeSayfasi& s)
{
    cv::Mat m(s.boy, s.en, CV_8U);
    for (int y = 0; y < s.boy; ++y)
        for (int x = 0; x < s.en; ++x)
            m.at<std::uint8_t>(y, x) = (s.piksel[y * s.adim + x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
    return m;
}

// The darkest of the page's four outermost lines, by their mean: where the
// sheet's own edge would show as a dark frame.
double en_koyu_kenar(const cv::Mat& m)
{
    return std::min({cv::mean(m.row(0))[0], cv::mean(m.row(m.rows - 1))[0], cv::mean(m.col(0))[0],
                     cv::mean(m.col(m.cols - 1))[0]});
}

struct FotoDurumu {
    const char* ad;
    unsigned tohum;
    test::Cevre cevre;
};

const FotoDurumu FOTOLAR[] = {
    {"sade", 1, {}},
    {"ikinci_sayfa", 2, {.ikinci_sayfa = true}},
    {"golge", 3, {.golge = true}},
    {"basparmak", 4, {.basparmak = true}},
    {"hepsi", 5, {.ikinci_sayfa = true, .golge = true, .basparmak = true}},
};

class BelgeFotografi : public ::testing::TestWithParam<FotoDurumu> {};

TEST_P(BelgeFotografi, KoselerVeSayfa)
{
    const FotoDurumu& durum = GetParam();
    const GeciciKlasor gecici;
    const cv::Mat sayfa = test::yazili_sayfa(1654, 2339, durum.tohum);
    const test::BelgeFotografi foto = test::belge_fotografi(sayfa, durum.tohum, durum.cevre);
    const fs::path jpeg = gecici / "foto.jpg";
    test::jpeg_kaydet(foto.foto, jpeg);

    int kare = 0;
    gri_oku(jpeg, [&](const GriResim& g) {
        ++kare;
        const std::optional<Koseler> k = sayfa_bul(g);
        ASSERT_TRUE(k) << durum.ad;
        const double sinir = 0.015 * std::hypot(g.en, g.boy);
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(std::hypot((*k)[i].x - foto.koseler[i].x, (*k)[i].y - foto.koseler[i].y), sinir)
                << durum.ad << " köşe " << i << ": " << (*k)[i].x << "," << (*k)[i].y << " yerine "
                << foto.koseler[i].x << "," << foto.koseler[i].y;

        const BelgeSayfasi gri = sayfa_duzelt(g, *k, BelgeGorunumu::gri);
        EXPECT_EQ(gri.bit, 8);
        EXPECT_EQ(gri.en, 1654);
        EXPECT_EQ(gri.boy, 2339);
        const cv::Mat gri_sayfa(gri.boy, gri.en, CV_8U, const_cast<std::uint8_t*>(gri.piksel.data()),
                                static_cast<std::size_t>(gri.adim));
        EXPECT_GE(test::uyum(sayfa, gri_sayfa), 0.95) << durum.ad;
        EXPECT_GE(en_koyu_kenar(gri_sayfa), 250) << durum.ad;
        const BelgeSayfasi sb = sayfa_duzelt(g, *k, BelgeGorunumu::siyah_beyaz);
        EXPECT_EQ(sb.bit, 1);
        const cv::Mat sb_sayfa = bitleri_ac(sb);
        EXPECT_GE(test::uyum(sayfa, sb_sayfa), 0.95) << durum.ad;
        EXPECT_EQ(en_koyu_kenar(sb_sayfa), 255) << durum.ad;
    });
    EXPECT_EQ(kare, 1);
}

INSTANTIATE_TEST_SUITE_P(Belge, BelgeFotografi, ::testing::ValuesIn(FOTOLAR),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

cv::Mat sayfa_gri(const fs::path& pdf, int en, int boy)
{
    const pdf::RgbGoruntu r = pdf::sayfa_ciz_boyut(pdf::Belge::ac(pdf), 0, en, boy);
    return test::gri(cv::Mat(r.boy, r.en, CV_8UC3, const_cast<std::uint8_t*>(r.veri.data())));
}

// Through the front door, both looks: an A4 page that reads as the drawn one,
// stored as the look says, and no note.
TEST(BelgeDonusturucu, IkiGorunum)
{
    const GeciciKlasor kaynaklar, gecici;
    const cv::Mat sayfa = test::yazili_sayfa(1654, 2339, 11);
    const fs::path jpeg = kaynaklar / "dilekçe.jpg";
    test::jpeg_kaydet(test::belge_fotografi(sayfa, 11, {.golge = true}).foto, jpeg);
    Donusturucu donusturucu(gecici.yol());

    const struct {
        BelgeGorunumu gorunum;
        std::vector<std::string> filtreler;
    } durumlar[] = {
        {BelgeGorunumu::gri, {"DCTDecode"}},
        {BelgeGorunumu::siyah_beyaz, {"CCITTFaxDecode", "FlateDecode"}},
    };
    for (const auto& d : durumlar) {
        const fs::path pdf = donusturucu.belge_pdf_yap(jpeg, d.gorunum);
        const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
        EXPECT_NEAR(r.sayfa_en, 595.4, 0.05); // 842 / sqrt(2), as an A4 photo's page
        EXPECT_NEAR(r.sayfa_boy, 842, 0.05);
        EXPECT_EQ(r.renk_uzayi, "DeviceGray");
        EXPECT_NE(std::find(d.filtreler.begin(), d.filtreler.end(), r.filtre), d.filtreler.end()) << r.filtre;
        EXPECT_GE(test::uyum(sayfa, sayfa_gri(pdf, 1654, 2339)), 0.95) << belge_gorunumu_adi(d.gorunum);
        EXPECT_EQ(donusum_notu(pdf), std::nullopt);
    }
}

// No sheet: nothing found, and through the front door the photo as it is (in
// colour, at its own size) with the note.
TEST(BelgeDonusturucu, BelgesizFotografOldugGibi)
{
    const GeciciKlasor kaynaklar, gecici;
    Donusturucu donusturucu(gecici.yol());
    donusturucu.belge_duzeltme(BelgeGorunumu::siyah_beyaz);
    const struct {
        const char* ad;
        cv::Mat resim;
    } durumlar[] = {
        {"manzara.jpg", test::manzara(4000, 3000, 1)},
        {"yuz.jpg", test::yuz(3000, 4000, 2)},
        {"duz.jpg", cv::Mat(3000, 4000, CV_8UC3, cv::Scalar(235, 240, 245))},
    };
    for (const auto& d : durumlar) {
        const fs::path jpeg = kaynaklar / d.ad;
        test::jpeg_kaydet(d.resim, jpeg);
        gri_oku(jpeg, [&](const GriResim& g) { EXPECT_FALSE(sayfa_bul(g)) << d.ad; });

        const fs::path pdf = donusturucu.pdf_yap(jpeg);
        const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
        EXPECT_EQ(r.filtre, "DCTDecode") << d.ad;
        EXPECT_EQ(r.renk_uzayi, "DeviceRGB") << d.ad;
        EXPECT_EQ(r.en, d.resim.cols) << d.ad;
        EXPECT_EQ(r.boy, d.resim.rows) << d.ad;
        EXPECT_EQ(donusum_notu(pdf), std::optional<std::string>(BELGE_BULUNAMADI)) << d.ad;
    }
}

// nurvela-motor donustur --belge: the look by name, siyah-beyaz by default, the
// note on standard error; a look that does not exist is a usage error that
// writes nothing.
TEST(BelgeMotor, DonusturBelgeSecenegi)
{
    const GeciciKlasor k;
    test::jpeg_kaydet(test::belge_fotografi(test::yazili_sayfa(1654, 2339, 21), 21, {}).foto, k / "foto.jpg");
    test::jpeg_kaydet(test::manzara(2000, 1500, 3), k / "manzara.jpg");
    const auto motor = [&](std::vector<std::string> a) {
        a.insert(a.begin(), MOTOR_PROGRAMI);
        return test::program_calistir(std::move(a));
    };
    const std::string foto = utf8(k / "foto.jpg"), cikti = utf8(k / "c.pdf");

    const struct {
        std::vector<std::string> secenek;
        std::string filtre;
    } gorunumler[] = {
        {{"--belge"}, "1 bit"},
        {{"--belge=siyah-beyaz"}, "1 bit"},
        {{"--belge=gri"}, "DCTDecode"},
        {{}, "DCTDecode"},
    };
    for (const auto& g : gorunumler) {
        std::vector<std::string> a{"donustur"};
        a.insert(a.end(), g.secenek.begin(), g.secenek.end());
        a.insert(a.end(), {foto, cikti});
        const SurecCiktisi c = motor(a);
        ASSERT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
        EXPECT_EQ(c.cikti, "1\n");
        EXPECT_EQ(c.hata_ciktisi, "");
        const test::SayfaResmi r = test::sayfa_resmi(cikti, 0);
        EXPECT_EQ(r.filtre == "CCITTFaxDecode" || r.filtre == "FlateDecode" ? "1 bit" : r.filtre, g.filtre);
        // Straightened pages are grey; the photo as it is keeps its colour.
        EXPECT_EQ(r.renk_uzayi, g.secenek.empty() ? "DeviceRGB" : "DeviceGray");
    }

    const SurecCiktisi yok = motor({"donustur", "--belge", utf8(k / "manzara.jpg"), cikti});
    EXPECT_EQ(yok.cikis_kodu, 0);
    EXPECT_EQ(yok.hata_ciktisi, std::string("manzara.jpg: ") + BELGE_BULUNAMADI + "\n");

    fs::remove(cikti);
    const struct {
        std::vector<std::string> a;
        std::string ilk_satir;
    } hatalar[] = {
        {{"donustur", "--belge=mavi", foto, cikti}, "Geçersiz belge görünümü: mavi (gri ya da siyah-beyaz)"},
        {{"donustur", "--belge=", foto, cikti}, "Geçersiz belge görünümü: (boş) (gri ya da siyah-beyaz)"},
        {{"donustur", "--belge=Gri", foto, cikti}, "Geçersiz belge görünümü: Gri (gri ya da siyah-beyaz)"},
        {{"donustur", "--belge", foto}, "donustur: bir kaynak ve bir hedef gerekli"},
        {{"maas", "--belge=renkli", utf8(k.yol()), utf8(k / "cikti")},
         "Geçersiz belge görünümü: renkli (gri ya da siyah-beyaz)"},
    };
    for (const auto& h : hatalar) {
        const SurecCiktisi c = motor(h.a);
        EXPECT_EQ(c.cikis_kodu, 2) << h.a[1];
        EXPECT_EQ(c.hata_ciktisi.substr(0, c.hata_ciktisi.find('\n')), h.ilk_satir);
        EXPECT_FALSE(fs::exists(cikti));
    }
}

} // namespace
} // namespace nurvela
