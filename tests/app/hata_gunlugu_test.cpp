// The error log: entry form, trimming (invalid UTF-8 included), and many writers at once.

#include "kabuk_ortami.hpp"

#include "app/baslangic.hpp"
#include "app/hata_gunlugu.hpp"
#include "ortak/utf8.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

std::string cizgi()
{
    std::string s;
    for (int i = 0; i < 70; ++i)
        s += "\u2500";
    return s;
}

namespace ic {
struct OzelHata : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace ic

} // namespace

TEST(HataGunlugu, IlkGirdiKlasoruVeDosyayiKurarVeBicimiTutar)
{
    AppdataKlasoru appdata;
    const fs::path gunluk = baslangic().HATA_GUNLUGU;
    ASSERT_FALSE(fs::exists(gunluk.parent_path()));

    hata_gunlugune_yaz("Günlük ilk kez açıldı", "kayıt yok");
    try {
        try {
            throw std::out_of_range("iç sebep");
        } catch (...) {
            std::throw_with_nested(ic::OzelHata("dış hata"));
        }
    } catch (...) {
        hata_gunlugune_yaz("UI kuyruğu görevi", std::current_exception());
    }

    const std::string zaman = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})";
    const std::regex beklenen("\n" + cizgi() + "\n" + zaman + "  \\|  Günlük ilk kez açıldı\nkayıt yok\n" +   //
                              "\n" + cizgi() + "\n" + zaman + "  \\|  UI kuyruğu görevi\n" +
                              "out_of_range: iç sebep\n(.*\n)*OzelHata: dış hata\n");
    const std::string metin = dosya_oku(gunluk);
    EXPECT_TRUE(std::regex_match(metin, beklenen)) << metin;
}

TEST(HataGunlugu, SinirdeKalirBirBaytFazlasindaSonKarakterlerineKirpilir)
{
    AppdataKlasoru appdata;
    const fs::path gunluk = baslangic().HATA_GUNLUGU;
    // One entry with this title and body, to know its size in bytes and characters.
    hata_gunlugune_yaz("ölçü", "gövde");
    const std::size_t girdi_bayt = fs::file_size(gunluk);
    const std::size_t girdi_karakter = utf8_coz(dosya_oku(gunluk)).size();

    // Up to the limit exactly: untouched.
    const std::string dolgu(HATA_GUNLUK_SINIRI - girdi_bayt, 'a');
    dosya_yaz(gunluk, dolgu);
    hata_gunlugune_yaz("ölçü", "gövde");
    EXPECT_EQ(fs::file_size(gunluk), HATA_GUNLUK_SINIRI);
    EXPECT_EQ(dosya_oku(gunluk).substr(0, dolgu.size()), dolgu);

    // One byte more, with two-byte letters and an invalid byte near the end.
    std::string onceki;
    while (onceki.size() < HATA_GUNLUK_SINIRI - girdi_bayt - 1000)
        onceki += "ş";
    onceki += "\xFF";
    onceki += std::string(HATA_GUNLUK_SINIRI + 1 - girdi_bayt - onceki.size(), 'x');
    dosya_yaz(gunluk, onceki);
    hata_gunlugune_yaz("ölçü", "gövde");

    const std::u32string kalan = utf8_coz(dosya_oku(gunluk));
    ASSERT_EQ(kalan.size(), 102400u);
    const std::u32string eski = utf8_coz(onceki);
    const std::size_t eskiden = kalan.size() - girdi_karakter;
    EXPECT_EQ(kalan.substr(0, eskiden), eski.substr(eski.size() - eskiden));
    EXPECT_EQ(kalan.front(), U'ş');   // starts in the middle of the old content
    EXPECT_NE(kalan.find(U'\uFFFD'), std::u32string::npos);
    EXPECT_EQ(utf8_yaz(kalan.substr(eskiden)).substr(0, 1 + 70 * 3), "\n" + cizgi());
}

TEST(HataGunlugu, SekizIsParcacigiAyniAndaYazarGirdilerKarismazVeKaybolmaz)
{
    AppdataKlasoru appdata;
    constexpr int IS = 8, GIRDI = 200;
    std::vector<std::thread> isler;
    for (int t = 0; t < IS; ++t)
        isler.emplace_back([t] {
            for (int i = 0; i < GIRDI; ++i)
                hata_gunlugune_yaz("iş " + std::to_string(t) + " #" + std::to_string(i),
                                   "gövde " + std::to_string(t) + " #" + std::to_string(i));
        });
    for (auto& i : isler)
        i.join();

    // 1600 entries do not fit under the limit, so trims have cut the front of the
    // log; what is left must be whole entries (after a possibly cut first one),
    // and each writer's entries a gap-free run ending with its last one.
    const std::string metin = dosya_oku(baslangic().HATA_GUNLUGU);
    // The keep is counted in characters: with three-byte separators the trimmed
    // log stays above the byte limit, so every append trims it again.
    EXPECT_LE(utf8_coz(metin).size(), 102400u + 150);
    const std::regex girdi("\n" + cizgi() + "\n\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}  \\|  iş (\\d) #(\\d+)\n"
                           "gövde (\\d) #(\\d+)\n");
    const std::size_t ilk = metin.find("\n" + cizgi());
    ASSERT_NE(ilk, std::string::npos);
    std::vector<std::vector<int>> gorulen(IS);
    std::size_t yer = ilk;
    for (auto it = std::sregex_iterator(metin.begin() + ilk, metin.end(), girdi); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        ASSERT_EQ(std::size_t(m.position(0)) + ilk, yer) << "entry broken near byte " << yer;
        ASSERT_EQ(m[1], m[3]);
        ASSERT_EQ(m[2], m[4]);
        gorulen[std::stoi(m[1])].push_back(std::stoi(m[2]));
        yer += m.length(0);
    }
    EXPECT_EQ(yer, metin.size());
    int toplam = 0;
    for (int t = 0; t < IS; ++t) {
        toplam += int(gorulen[t].size());
        for (std::size_t k = 0; k < gorulen[t].size(); ++k)
            EXPECT_EQ(gorulen[t][k], GIRDI - int(gorulen[t].size()) + int(k)) << "writer " << t;
    }
    EXPECT_GT(toplam, 300);
}
