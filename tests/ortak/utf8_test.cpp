// UTF-8 in its two modes, and shortening by characters.

#include "ortak/utf8.hpp"

#include <gtest/gtest.h>

namespace nurvela {
namespace {

// One table for both modes: strict decoding accepts exactly the well-formed
// inputs, and lenient decoding gives one U+FFFD per ill-formed part.
TEST(Utf8, KatiModYalnizGecerliyiAlirHosgoruluModHerBozukParcayaBirYedekKoyar)
{
    const struct {
        std::string girdi;
        std::u32string hosgorulu;
        bool gecerli;
    } durumlar[] = {
        {"", U"", true},
        {"ğ", U"ğ", true},
        {"\xF0\x9F\x98\x80", U"\U0001F600", true},     // four bytes
        {"\xEF\xBF\xBD", U"\uFFFD", true},               // U+FFFD written out is well-formed
        {"a\xC3", U"a\uFFFD", false},                    // two-byte letter cut at the end
        {"\xE2\x82" "b", U"\uFFFD" "b", false},          // cut three-byte sequence: one replacement
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},  // surrogate
        {"\xC0\xAF", U"\uFFFD\uFFFD", false},            // overlong two bytes
        {"\xE0\x9F\x80", U"\uFFFD\uFFFD\uFFFD", false},  // overlong three bytes
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false}, // past U+10FFFF
        {"\x80z", U"\uFFFDz", false},                    // stray continuation byte
        {"\xFE\xFF", U"\uFFFD\uFFFD", false},            // never in UTF-8
        {"\xF0\x9F\x98" "x\xC3\xA7", U"\uFFFDxç", false}, // cut four-byte sequence, then going on
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(utf8_coz(d.girdi), d.hosgorulu) << d.girdi;
        const auto kati = utf8_coz_kati(d.girdi);
        EXPECT_EQ(kati.has_value(), d.gecerli) << d.girdi;
        if (kati) {
            EXPECT_EQ(*kati, d.hosgorulu) << d.girdi;
        }
        // Repairing gives well-formed UTF-8 that reads back the same.
        const std::string onarilmis = utf8_onar(d.girdi);
        EXPECT_EQ(utf8_coz_kati(onarilmis), d.hosgorulu) << d.girdi;
        if (d.gecerli) {
            EXPECT_EQ(onarilmis, d.girdi);
        }
    }
}

TEST(Utf8, YazmaHerUzunluktaKarakteriGeriOkunurYazar)
{
    const std::u32string metin = U"a\u00E7\u20AC\U0001F600\U0010FFFF";
    const std::string yazilan = utf8_yaz(metin);
    EXPECT_EQ(yazilan, "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(utf8_coz_kati(yazilan), metin);
}

TEST(Utf8, KesKarakterSayarBaytlariDegistirmez)
{
    const struct {
        std::string metin;
        std::size_t sinir;
        std::string beklenen;
    } durumlar[] = {
        {"şşşşş", 3, "şşş"},
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abc", 0, ""},
        {"", 4, ""},
        {"a\U0001F600b", 2, "a\U0001F600"},   // a four-byte character is one
        {"a\xE2\x82z", 2, "a\xE2\x82"},       // an ill-formed part is one, kept as it was
        {"ğ\xC3", 1, "ğ"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(kes(d.metin, d.sinir), d.beklenen) << d.metin << " / " << d.sinir;
}

} // namespace
} // namespace nurvela
