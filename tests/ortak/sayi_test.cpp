// Numbers written and read the same way under every locale.

#include "ortak/sayi.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace nurvela {
namespace {

// Kept apart from the tests so that the same expectations run under two locales. EXPECT rather
// than ASSERT lets the remaining rows run after a mismatch.
void yazma_ve_okuma_tablosu()
{
    // Rounding may carry into the whole part: 99.999 with two digits becomes "100.00". 1e9 shows
    // that neither grouping nor an exponent appears.
    const struct {
        double deger;
        int basamak;
        const char* beklenen;
    } yazilar[] = {
        {12.8, 2, "12.80"},
        {1234.5678, 1, "1234.6"},
        {99.999, 2, "100.00"},
        {0.4, 0, "0"},
        {-3.75, 1, "-3.8"},
        {80, 0, "80"},
        {1e9, 1, "1000000000.0"},
    };
    for (const auto& y : yazilar)
        EXPECT_EQ(sayi_yaz(y.deger, y.basamak), y.beklenen) << y.deger << " / " << y.basamak;

    // Without a digit count no padding is added, so 612 stays "612".
    const struct {
        double deger;
        const char* beklenen;
    } kisalar[] = {{0.5, "0.5"}, {11.172, "11.172"}, {612, "612"}, {-0.25, "-0.25"}, {1e-7, "0.0000001"}, {0, "0"}};
    for (const auto& k : kisalar)
        EXPECT_EQ(sayi_yaz(k.deger), k.beklenen) << k.deger;

    // Comma and point both serve as the decimal mark, but only once. "7O" ends in a letter, not a
    // zero.
    const struct {
        const char* metin;
        std::optional<double> beklenen;
    } okumalar[] = {
        {"70", 70.0},
        {"70,5", 70.5},
        {"70.5", 70.5},
        {" \t0,001 ", 0.001},
        {"-5", -5.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"7O", std::nullopt},
        {"+5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"70 MB", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& o : okumalar)
        EXPECT_EQ(ondalik_oku(o.metin), o.beklenen) << '"' << o.metin << '"';
}

TEST(Sayi, YazmaVeOkumaNoktaylaCalisir)
{
    yazma_ve_okuma_tablosu();
}

// The window sets the C library's locale from the environment; under Turkish
// rules printf writes "12,80". The helpers must not notice.
TEST(Sayi, TurkceYerelAyardaDegismez)
{
    // Copied, because a later setlocale call may overwrite the returned text.
    const std::string onceki = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale as it was, so skipping needs no restore.
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8"))
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    yazma_ve_okuma_tablosu();
    // The locale belongs to the whole process and would otherwise reach later tests.
    std::setlocale(LC_ALL, onceki.c_str());
}

} // namespace
} // namespace nurvela
