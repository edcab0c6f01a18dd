// Letters and digits for cleaning file names, from the committed table.

#include "ortak/harf_rakam.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>

namespace nurvela {
namespace {

TEST(HarfRakam, Ornekler)
{
    const struct {
        char32_t c;
        bool beklenen;
    } durumlar[] = {
        {U'ş', true},      {U'İ', true},      {U'ı', true},  {U'7', true},
        {U'\u0663', true}, // Arabic-Indic three (Nd)
        {U'\u00BD', true}, // ½ (No)
        {U'\u216B', true}, // Roman numeral twelve (Nl)
        {U'\u4E2D', true}, // inside the CJK ideographs' First..Last range
        {U'\uD55C', true}, // a Hangul syllable, also a range in the data
        {U'\U00020000', true}, // past the BMP
        {U'_', false},     {U'-', false},     {U'.', false}, {U' ', false},
        {U'\u0307', false}, // combining dot above (Mn)
        {U'\U0001F600', false}, // an emoji (So)
        {U'\uFFFD', false}, {U'\U0010FFFF', false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(harf_ya_da_rakam(d.c), d.beklenen) << "U+" << std::hex << static_cast<std::uint32_t>(d.c);
}

// Every code point against ICU's general category (both from Unicode 15).
TEST(HarfRakam, ButunKodUzayindaIcuIleAyni)
{
    int farklar = 0;
    for (char32_t c = 0; c <= 0x10FFFF && farklar < 20; ++c) {
        const bool icu = (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
        if (harf_ya_da_rakam(c) != icu) {
            ++farklar;
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": ICU " << icu;
        }
    }
}

} // namespace
} // namespace nurvela
