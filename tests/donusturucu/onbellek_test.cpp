// The conversion cache: once per unchanged file, again after a change, and safe
// with several threads converting at once.

#include "donusturucu/donusturucu.hpp"

#include "fikstur.hpp"
#include "ortak/dosya.hpp"
#include "resim_fikstur.hpp"

#include <gtest/gtest.h>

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
