// File names compared as NTFS compares them.

#include "ortak/ad_anahtari.hpp"

#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

namespace nurvela {
namespace {

std::u16string anahtar(const char* ad)
{
    return ad_anahtari(utf8_yol(ad));
}

TEST(AdAnahtari, TurkceHarflerBasitBuyukHarfEslemesiyleKarsilastirilir)
{
    const struct {
        const char* a;
        const char* b;
        bool ayni;
    } durumlar[] = {
        {"ŞUBAT.pdf", "şubat.pdf", true},
        {"Ç", "ç", true},
        {"Ğ", "ğ", true},
        {"Ö", "ö", true},
        {"Ü", "ü", true},
        {"RAPOR.PDF", "rapor.pdf", true},
        {"I", "i", true},
        {"I", "ı", true},       // dotless ı has I as its capital
        {"ı", "i", true},       // so both small i's meet in I
        {"İ", "i", false},      // dotted İ is a capital of its own
        {"İ", "ı", false},
        {"İstanbul", "İSTANBUL", true},
        {"ß", "SS", false},     // one unit to one unit: no "SS"
        {"\U00010428", "\U00010400", false}, // Deseret letters lie outside the BMP: two units each, case kept
        {"a_kucuk.pdf", "a_kucuk_2.pdf", false},
        {"klasor/./Ek/../b.PDF", "klasor/B.pdf", true},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(anahtar(d.a) == anahtar(d.b), d.ayni) << d.a << " / " << d.b;

    EXPECT_EQ(anahtar("ı"), u"I");
    EXPECT_EQ(anahtar("İ"), u"\u0130");
    EXPECT_EQ(anahtar("şç-ğ_öü.pdf"), u"ŞÇ-Ğ_ÖÜ.PDF");
    EXPECT_EQ(anahtar("\U00010428"), u"\U00010428");
}

TEST(AdAnahtari, BirimTablosununUclari)
{
    EXPECT_EQ(buyuk_harf_birimi(u'\0'), u'\0');
    EXPECT_EQ(buyuk_harf_birimi(u'a'), u'A');
    EXPECT_EQ(buyuk_harf_birimi(u'z'), u'Z');
    EXPECT_EQ(buyuk_harf_birimi(u'{'), u'{');
    EXPECT_EQ(buyuk_harf_birimi(u'\u00FF'), u'\u0178'); // ÿ to Ÿ, far from itself
    EXPECT_EQ(buyuk_harf_birimi(u'\u0101'), u'\u0100'); // inside a run of every second code point
    EXPECT_EQ(buyuk_harf_birimi(u'\u0100'), u'\u0100'); // the capitals between stay
    EXPECT_EQ(buyuk_harf_birimi(u'\uFF41'), u'\uFF21'); // fullwidth a, near the plane's end
    EXPECT_EQ(buyuk_harf_birimi(char16_t{0xD801}), char16_t{0xD801}); // surrogate units stay
    EXPECT_EQ(buyuk_harf_birimi(u'\uFFFF'), u'\uFFFF');
}

} // namespace
} // namespace nurvela
