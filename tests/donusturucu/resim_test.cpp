// Images to PDF: page sizes, orientation, colour, frames, HEIC and bad images.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/kare.hpp"
#include "donusturucu/kopru.hpp"
#include "ortak/hata_aciklama.hpp"
#include "donusturucu/kurulum.hpp"

#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "program_calistir.hpp"
#include "resim_fikstur.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using vips::VImage;

namespace nurvela {
namespace {

using test::GeciciKlasor;

// Compares the first three channels, each within 40 of the expected value, because colours that
// went through JPEG and rendering do not come back exact.
MATCHER_P(RenkYakin, beklenen, "")
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(arg[i] - beklenen[i]) > 40)
            return false;
    return true;
}
const std::vector<int> KIRMIZI{255, 0, 0}, MAVI{0, 0, 255}, YESIL{0, 255, 0};

TEST(SayfaBoyutu, OrnekOlculer)
{
    // The longer side is capped at 4000 pixels and always maps to 842 points, the other side
    // following in proportion and rounded to one decimal. For 6000 x 4000 the pixels become 4000 x
    // 2667, and 842 * 2667 / 4000 gives 561.4. In the last row 3 pixels would shrink to 0.3, yet a
    // side never drops below 1.
    const struct {
        PikselBoyutu piksel, sinirli;
        SayfaBoyutu sayfa;
    } durumlar[] = {
        {{3000, 4000}, {3000, 4000}, {631.5, 842.0}},
        {{4000, 3000}, {4000, 3000}, {842.0, 631.5}},
        {{2480, 3508}, {2480, 3508}, {595.3, 842.0}},
        {{1000, 1000}, {1000, 1000}, {842.0, 842.0}},
        {{6000, 4000}, {4000, 2667}, {842.0, 561.4}},
        {{10000, 2000}, {4000, 800}, {842.0, 168.4}},
        {{40000, 3}, {4000, 1}, {842.0, 0.2}},
    };
    for (const auto& d : durumlar) {
        const PikselBoyutu s = sinirli_boyut(d.piksel);
        EXPECT_EQ(s, d.sinirli) << d.piksel.en << "x" << d.piksel.boy;
        // The page size is worked out from the already limited pixels, not from the original ones,
        // so the two steps are checked as a chain.
        const SayfaBoyutu p = sayfa_boyutu(s);
        EXPECT_DOUBLE_EQ(p.en, d.sayfa.en) << d.piksel.en << "x" << d.piksel.boy;
        EXPECT_DOUBLE_EQ(p.boy, d.sayfa.boy) << d.piksel.en << "x" << d.piksel.boy;
    }
}

TEST(RgbYap, HerKipUcBantSekizBit)
{
    // The table below builds images straight away and no converter has run in this test, so the
    // image libraries are started first.
    donusturucu_hazirla();
    const struct {
        const char* ad;
        VImage im;
    } durumlar[] = {
        {"gri", test::duz_renk(8, 8, {128}, VIPS_INTERPRETATION_B_W)},
        {"gri+alfa", test::duz_renk(8, 8, {128, 10}, VIPS_INTERPRETATION_B_W)},
        {"rgba", test::duz_renk(8, 8, {255, 0, 0, 0})},
        {"rgb16", test::duz_renk(8, 8, {65535, 0, 0}).cast(VIPS_FORMAT_USHORT).copy(
                      VImage::option()->set("interpretation", VIPS_INTERPRETATION_RGB16))},
        {"cmyk", test::duz_renk(8, 8, {0, 255, 255, 0}, VIPS_INTERPRETATION_CMYK)},
        {"cok bant", test::duz_renk(8, 8, {1, 2}, VIPS_INTERPRETATION_MULTIBAND)},
    };
    for (const auto& d : durumlar) {
        const VImage r = rgb_yap(d.im);
        EXPECT_EQ(r.bands(), 3) << d.ad;
        EXPECT_EQ(r.format(), VIPS_FORMAT_UCHAR) << d.ad;
        EXPECT_EQ(r.interpretation(), VIPS_INTERPRETATION_sRGB) << d.ad;
        // libvips computes pixels lazily, so the checks above read only the header. Asking for the
        // average forces the whole pipeline to run and brings out errors hidden in it.
        EXPECT_NO_THROW(r.avg()) << d.ad;
    }
    // One band that claims to be RGB: repeated into three.
    const VImage gri = rgb_yap(test::duz_renk(8, 8, {77}, VIPS_INTERPRETATION_sRGB));
    // Stops the test here on a wrong band count, since the loop below picks out bands 0 to 2 by
    // index.
    ASSERT_EQ(gri.bands(), 3);
    for (int b = 0; b < 3; ++b)
        EXPECT_DOUBLE_EQ(gri[b].avg(), 77.0);
}

class Resim : public ::testing::Test {
protected:
    GeciciKlasor kaynaklar;
    GeciciKlasor gecici;
    // Built from the path of gecici, so it must stay declared after it; it is also destroyed
    // first, while the folder still exists.
    Donusturucu donusturucu{gecici.yol()};
};

TEST_F(Resim, BuyukFotografKuculurJpegOlarakGirer)
{
    const fs::path jpg = kaynaklar / "foto.jpg";
    test::duz_renk(6000, 4000, {0, 0, 255}).jpegsave(utf8(jpg).c_str());
    // Kept for the last check: converting must leave the source file byte for byte as it was.
    const std::string once = test::dosya_oku(jpg);

    const fs::path pdf = donusturucu.pdf_yap(jpg);
    EXPECT_EQ(pdf.parent_path(), gecici.yol());
    const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
    // DCTDecode is the PDF name for JPEG data, so the photo was embedded as JPEG and not as raw or
    // deflated pixels.
    EXPECT_EQ(r.filtre, "DCTDecode");
    EXPECT_EQ(r.renk_uzayi, "DeviceRGB");
    EXPECT_EQ(r.en, 4000);
    EXPECT_EQ(r.boy, 2667);
    EXPECT_FLOAT_EQ(r.sayfa_en, 842.0f);
    EXPECT_FLOAT_EQ(r.sayfa_boy, 561.4f);
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.5), RenkYakin(MAVI));
    EXPECT_EQ(test::dosya_oku(jpg), once);
}

TEST_F(Resim, ExifYonu6DikGelir)
{
    // 400 x 200, red on the left; orientation 6 means "turn clockwise to view".
    VImage im = test::duz_renk(400, 200, {0, 0, 255}).insert(test::duz_renk(200, 200, {255, 0, 0}), 0, 0).copy();
    // Only metadata changes here; the stored pixels stay 400 x 200, so the converter has to do the
    // turning itself.
    im.set("orientation", 6);
    const fs::path jpg = kaynaklar / "yan.jpg";
    im.jpegsave(utf8(jpg).c_str());

    const fs::path pdf = donusturucu.pdf_yap(jpg);
    const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
    EXPECT_EQ(r.en, 200);
    EXPECT_EQ(r.boy, 400);
    // After the turn the image is 200 x 400, so the height gets 842 points and the width 842 * 200
    // / 400 = 421.
    EXPECT_FLOAT_EQ(r.sayfa_en, 421.0f);
    EXPECT_FLOAT_EQ(r.sayfa_boy, 842.0f);
    // A clockwise turn carries the left edge to the top, so red must be above blue. Turning the
    // wrong way would swap the two, and the samples lie well away from the border at half height.
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.2), RenkYakin(KIRMIZI));
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.8), RenkYakin(MAVI));
}

TEST_F(Resim, SaydamPngRgbOlur)
{
    const fs::path png = kaynaklar / "saydam.png";
    // Alpha 0 makes every pixel fully transparent, so blending with any background would hide the
    // green completely.
    test::duz_renk(120, 80, {0, 255, 0, 0}).pngsave(utf8(png).c_str());
    const fs::path pdf = donusturucu.pdf_yap(png);
    const test::SayfaResmi r = test::sayfa_resmi(pdf, 0);
    EXPECT_EQ(r.filtre, "DCTDecode");
    EXPECT_EQ(r.renk_uzayi, "DeviceRGB");
    EXPECT_FALSE(r.maske);
    // The alpha is dropped, not blended: the colour under it shows.
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.5), RenkYakin(YESIL));
}

TEST_F(Resim, HerKareBirSayfa)
{
    const std::vector<VImage> kareler = {test::duz_renk(60, 40, {255, 0, 0}), test::duz_renk(60, 40, {0, 255, 0}),
                                         test::duz_renk(60, 40, {0, 0, 255})};
    // libvips picks the writer from the extension, so the same frames go through three formats.
    for (const char* ad : {"uc.gif", "uc.tif", "uc.webp"}) {
        test::kareler_yaz(kareler, kaynaklar / ad);
        const fs::path pdf = donusturucu.pdf_yap(kaynaklar / ad);
        // Page 2 is read below, so a wrong page count has to end the test here.
        ASSERT_EQ(test::sayfa_sayisi(pdf), 3) << ad;
        EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.5), RenkYakin(KIRMIZI)) << ad;
        EXPECT_THAT(test::sayfa_rengi(pdf, 2, 0.5, 0.5), RenkYakin(MAVI)) << ad;
    }
    // A GIF with a single frame must not be taken for an animation: it gives one page.
    test::duz_renk(60, 40, {255, 0, 0}).write_to_file(utf8(kaynaklar / "tek.gif").c_str());
    EXPECT_EQ(test::sayfa_sayisi(donusturucu.pdf_yap(kaynaklar / "tek.gif")), 1);
}

TEST_F(Resim, Bmp)
{
    // 40 x 30, 24 bits, bottom-up rows padded to four bytes: written by hand, as
    // libvips cannot write BMP itself.
    const int en = 40, boy = 30;
    std::string satir;
    for (int x = 0; x < en; ++x)
        satir += std::string("\xff\x00\x00", 3); // blue, green, red
    // Rounds the row up to a multiple of four bytes. With 40 pixels it is 120 bytes already, so
    // nothing is added; a width of 41 would go from 123 to 124.
    satir.resize((satir.size() + 3) / 4 * 4, '\0');
    // Writes the lowest n bytes of v, least significant first, as BMP stores its numbers: le(54,
    // 4) gives 36 00 00 00 in hex.
    const auto le = [](std::uint32_t v, int n) {
        std::string b;
        for (int i = 0; i < n; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const std::uint32_t veri = static_cast<std::uint32_t>(satir.size()) * boy;
    // The 14-byte file header and the 40-byte info header put the pixels at offset 54. Pixel data
    // is 120 * 30 = 3600 bytes, so the file size field holds 3654.
    std::string bmp = "BM" + le(54 + veri, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(en, 4) + le(boy, 4) + le(1, 2) +
                      le(24, 2) + le(0, 4) + le(veri, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
    for (int y = 0; y < boy; ++y)
        bmp += satir;
    // The upper-case extension is deliberate input: the type must be recognised whatever the case.
    test::dosya_yaz(kaynaklar / "mavi.BMP", bmp);

    const fs::path pdf = donusturucu.pdf_yap(kaynaklar / "mavi.BMP");
    EXPECT_FLOAT_EQ(test::sayfa_resmi(pdf, 0).sayfa_boy, 631.5f);
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.5), RenkYakin(MAVI));
}

TEST_F(Resim, HeicHerResimBirSayfa)
{
    donusturucu_hazirla(); // the image libraries start with the first image
    ASSERT_TRUE(HEIC_AKTIF) << "libheif with an HEVC decoder is part of the build";
    test::duz_renk(64, 48, {255, 0, 0}).pngsave(utf8(kaynaklar / "a.png").c_str());
    test::duz_renk(48, 64, {0, 0, 255}).pngsave(utf8(kaynaklar / "b.png").c_str());
    const fs::path heic = kaynaklar / "iki.HEIC";
    // Two inputs with one output put both pictures in a single HEIC file, which is what should
    // become two pages.
    const SurecCiktisi enc = test::program_calistir(
        {"heif-enc", "-q", "90", utf8(kaynaklar / "a.png"), utf8(kaynaklar / "b.png"), "-o", utf8(heic)});
    ASSERT_EQ(enc.cikis_kodu, 0) << enc.hata_ciktisi;

    const fs::path pdf = donusturucu.pdf_yap(heic);
    ASSERT_EQ(test::sayfa_sayisi(pdf), 2);
    // The pictures have opposite shapes, 64 x 48 and 48 x 64, so the short side of 631.5 points is
    // the height on the first page and the width on the second. This also shows that their order
    // is kept.
    EXPECT_FLOAT_EQ(test::sayfa_resmi(pdf, 0).sayfa_boy, 631.5f);
    EXPECT_FLOAT_EQ(test::sayfa_resmi(pdf, 1).sayfa_en, 631.5f);
    EXPECT_THAT(test::sayfa_rengi(pdf, 0, 0.5, 0.5), RenkYakin(KIRMIZI));
    EXPECT_THAT(test::sayfa_rengi(pdf, 1, 0.5, 0.5), RenkYakin(MAVI));

    HEIC_AKTIF = false;
    // The first file has already been converted and could be answered from the cache, so a copy
    // under a new path makes the converter look at the flag.
    fs::copy_file(heic, kaynaklar / "kopya.heic");
    try {
        donusturucu.pdf_yap(kaynaklar / "kopya.heic");
        ADD_FAILURE() << "converted without HEIC support";
    } catch (const DonusumHatasi& e) {
        const std::string m = e.what();
        EXPECT_EQ(m.rfind("HEIC desteği kurulu değil (", 0), 0u) << m;
        EXPECT_EQ(m.substr(m.size() - 2), ").");
    }
    // The flag outlives this test, so it is switched back on for whatever runs after it in the
    // same process.
    HEIC_AKTIF = true;
}

TEST_F(Resim, BozukResimler)
{
    // Three ways to be unreadable: text under an image extension, an empty file, and a few bytes
    // that only resemble a HEIC header.
    test::dosya_yaz(kaynaklar / "metin.png", "bu bir resim değil");
    test::dosya_yaz(kaynaklar / "bos.jpg", "");
    test::dosya_yaz(kaynaklar / "bozuk.heic", "ftypheic bu da değil");
    for (const char* ad : {"metin.png", "bos.jpg", "bozuk.heic"}) {
        try {
            donusturucu.pdf_yap(kaynaklar / ad);
            ADD_FAILURE() << ad;
        } catch (const DonusumHatasi& e) {
            // Only the opening words are compared, as the reason after them differs from file to
            // file.
            EXPECT_THAT(e.what(), ::testing::StartsWith("Resim açılamadı: ")) << ad;
        }
    }
}

// A 35-byte GIF that claims a 40000 x 40000 canvas (the fuzz target's first
// find: the decoder allocated it whole) is refused before anything is decoded.
TEST_F(Resim, DevBoyutIddiaEdenKucukDosyaCozulmedenReddedilir)
{
    // The explicit length is needed because the data holds zero bytes, at which a plain C string
    // would end.
    const std::string gif = std::string("GIF89a\x40\x9C\x40\x9C\x80\0\0" "\0\0\0\xFF\xFF\xFF"
                                        "\x2C\0\0\0\0\x40\x9C\x40\x9C\0" "\x02\x02\x44\x01\0\x3B", 35);
    test::dosya_yaz(kaynaklar / "dev.gif", gif);
    try {
        donusturucu.pdf_yap(kaynaklar / "dev.gif");
        ADD_FAILURE() << "converted";
    } catch (const DonusumHatasi& e) {
        EXPECT_STREQ(e.what(), "Resim açılamadı: resim çok büyük (40000 x 40000 piksel).");
    }
}

TEST_F(Resim, YaridaKesilenResimOkunamazVeNedeniTasir)
{
    // Noise, so nothing of the lost part can be guessed from what came before.
    const VImage gurultu = VImage::gaussnoise(300, 600, VImage::option()->set("mean", 128)->set("sigma", 60))
                               .cast(VIPS_FORMAT_UCHAR)
                               .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_B_W));
    for (const char* ad : {"kesik.png", "kesik.jpg"}) {
        SCOPED_TRACE(ad);
        const fs::path tam = kaynaklar / (std::string("tam_") + ad);
        gurultu.write_to_file(utf8(tam).c_str());
        const std::string bayt = test::dosya_oku(tam);
        const fs::path kesik = kaynaklar / ad;
        // Keeping the first two thirds leaves the header whole, so the file still opens and fails
        // only when its pixels are read. That is why the message expected below differs from the
        // one for files that cannot be opened.
        test::dosya_yaz(kesik, bayt.substr(0, bayt.size() * 2 / 3));

        std::vector<std::string> basliklar;
        // Collects the titles of whatever gets logged, so the test can tell whether the failure
        // was treated as an unexpected one.
        const HataGunlugu gunluk = [&](const std::string& baslik, std::exception_ptr) { basliklar.push_back(baslik); };
        try {
            guvenli_pdf_yap(&donusturucu, "", kesik, gunluk);
            ADD_FAILURE() << "a truncated file converted";
        } catch (const DonusumHatasi& e) {
            EXPECT_STREQ(e.what(), "Resim okunamadı (dosya bozuk olabilir).");
            // The library's own account stays attached as the cause, for the error log.
            const std::vector<std::string> nedenler = hata_nedenleri(std::current_exception());
            // Exactly one cause must hang on the exception, and its text starts with the libvips
            // error type. The check sits inside the handler because std::current_exception is null
            // outside one.
            ASSERT_EQ(nedenler.size(), 1u);
            EXPECT_THAT(nedenler[0], ::testing::StartsWith("VError: "));
        }
        EXPECT_TRUE(basliklar.empty()) << "a foreseen failure is no unforeseen one";
    }
}

} // namespace
} // namespace nurvela
