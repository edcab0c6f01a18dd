// The conversion cache: once per unchanged file, again after a change, and safe
// with several threads converting at once.

#include "donusturucu/donusturucu.hpp"

#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "resim_fikstur.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;

std::size_t dosya_sayisi(const fs::path& klasor)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(klasor), fs::directory_iterator()));
}

class Onbellek : public ::testing::Test {
protected:
    void SetUp() override { test::duz_renk(90, 60, {200, 30, 30}).pngsave(utf8(foto).c_str()); }
    GeciciKlasor kaynaklar;
    GeciciKlasor gecici;
    Donusturucu donusturucu{gecici.yol()};
    fs::path foto = kaynaklar / "foto.png";
};

TEST_F(Onbellek, DegismeyenDosyaBirKezCevrilir)
{
    const fs::path ilk = donusturucu.pdf_yap(foto);
    EXPECT_EQ(donusturucu.pdf_yap(kaynaklar.yol() / "." / "foto.png"), ilk);
    EXPECT_EQ(dosya_sayisi(gecici.yol()), 1u);

    // A touch gives a new key: converted again into a new file; the old one stays
    // for whoever still refers to it.
    fs::last_write_time(foto, fs::last_write_time(foto) + std::chrono::seconds(3));
    const fs::path ikinci = donusturucu.pdf_yap(foto);
    EXPECT_NE(ikinci, ilk);
    EXPECT_TRUE(fs::exists(ilk));
    EXPECT_EQ(dosya_sayisi(gecici.yol()), 2u);

    // An entry whose file has gone is converted afresh.
    fs::remove(ikinci);
    const fs::path ucuncu = donusturucu.pdf_yap(foto);
    EXPECT_TRUE(fs::exists(ucuncu));
    EXPECT_EQ(test::sayfa_sayisi(ucuncu), 1);
}

// Straightening is part of the result: each look, and none, is its own entry; a
// text converts the same whatever the setting.
TEST_F(Onbellek, BelgeDuzeltmeAnahtarda)
{
    const fs::path duz = donusturucu.pdf_yap(foto);
    donusturucu.belge_duzeltme(BelgeGorunumu::gri);
    const fs::path gri = donusturucu.pdf_yap(foto);
    EXPECT_NE(gri, duz);
    EXPECT_EQ(donusturucu.belge_pdf_yap(foto, BelgeGorunumu::gri), gri);
    const fs::path sb = donusturucu.belge_pdf_yap(foto, BelgeGorunumu::siyah_beyaz);
    EXPECT_NE(sb, gri);
    EXPECT_NE(sb, duz);
    donusturucu.belge_duzeltme(std::nullopt);
    EXPECT_EQ(donusturucu.pdf_yap(foto), duz);
    EXPECT_EQ(dosya_sayisi(gecici.yol()), 3u);

    const fs::path metin = kaynaklar / "not.txt";
    std::ofstream(metin) << "merhaba\n";
    const fs::path metin_pdf = donusturucu.pdf_yap(metin);
    donusturucu.belge_duzeltme(BelgeGorunumu::siyah_beyaz);
    EXPECT_EQ(donusturucu.pdf_yap(metin), metin_pdf);
    try {
        donusturucu.belge_pdf_yap(metin, BelgeGorunumu::gri);
        ADD_FAILURE() << "bir metin belge gibi düzeltildi";
    } catch (const DonusumHatasi& e) {
        EXPECT_STREQ(e.what(), "Yalnızca fotoğraflar belge gibi düzeltilebilir.");
    }
}

TEST_F(Onbellek, IkiIsParcacigiAyniDosya)
{
    fs::path sonuc[2];
    std::string hata[2];
    std::thread is[2];
    for (int i = 0; i < 2; ++i)
        is[i] = std::thread([&, i] {
            try {
                sonuc[i] = donusturucu.pdf_yap(foto);
            } catch (const std::exception& e) {
                hata[i] = e.what();
            }
        });
    for (auto& t : is)
        t.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(hata[i], "");
        EXPECT_EQ(test::sayfa_sayisi(sonuc[i]), 1);
    }
    // Whichever store came last serves the next request.
    const fs::path sonraki = donusturucu.pdf_yap(foto);
    EXPECT_TRUE(sonraki == sonuc[0] || sonraki == sonuc[1]);
}

} // namespace
} // namespace nurvela
