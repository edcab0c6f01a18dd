// Unicode's default lower-casing, the same under every locale.

#include "ortak/kucuk_harf.hpp"

#include "ortak/utf8.hpp"

#include <gtest/gtest.h>
#include <unicode/ustring.h>

#include <clocale>
#include <cstdint>
#include <string>

namespace nurvela {
namespace {

void tablo()
{
    const struct {
        const char* metin;
        const char* beklenen;
    } durumlar[] = {
        {"DIGER", "diger"},                         // not the Turkish dotless ı
        {"İzin", "i\xCC\x87zin"},                   // İ → i + combining dot above
        {"Diğer", "diğer"},
        {"MaaşÇizelgesi", "maaşçizelgesi"},
        {"ŞUBAT_2.PDF", "şubat_2.pdf"},
        {"ΟΔΟΣ ΣΑ", "οδος σα"},                     // a final sigma by its context
        {"", ""},
        {"a\xFF" "B", "a\xEF\xBF\xBD" "b"},         // an ill-formed byte is one U+FFFD
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},     // U+10400 → U+10428, past the BMP
        {"\xF0\x9E\xA4\x80x", "\xF0\x9E\xA4\xA2x"},   // U+1E900 → U+1E922 (Adlam)
        {"A\xCC\x81\xCE\xA3.", "a\xCC\x81\xCF\x82."},   // "AΣ" with an accent between
        {"\xCE\xA3" "A", "\xCF\x83" "a"},               // not final: nothing cased before
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(unicode_kucuk_harf(d.metin), d.beklenen) << d.metin;
}

TEST(KucukHarf, VarsayilanEslemeTablosu)
{
    tablo();
}

TEST(KucukHarf, TurkceYerelAyardaDaAyni)
{
    const char* eski = std::setlocale(LC_ALL, nullptr);
    const std::string onceki = eski ? eski : "C";
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8"))
        GTEST_SKIP() << "tr_TR.UTF-8 yok";
    tablo();
    std::setlocale(LC_ALL, onceki.c_str());
}

// ICU's root-locale lower-casing of `metin` (well-formed UTF-8).
std::string icu_kucuk_harf(const std::string& metin)
{
    UErrorCode hata = U_ZERO_ERROR;
    std::u16string kaynak(metin.size(), u'\0');
    int32_t uzunluk = 0;
    u_strFromUTF8(reinterpret_cast<UChar*>(kaynak.data()), static_cast<int32_t>(kaynak.size()), &uzunluk,
                  metin.data(), static_cast<int32_t>(metin.size()), &hata);
    std::u16string kucuk(kaynak.size() * 3 + 1, u'\0');
    const int32_t kucuk_uzunluk = u_strToLower(reinterpret_cast<UChar*>(kucuk.data()),
                                               static_cast<int32_t>(kucuk.size()),
                                               reinterpret_cast<const UChar*>(kaynak.data()), uzunluk, "", &hata);
    std::string sonuc(static_cast<std::size_t>(kucuk_uzunluk) * 3 + 1, '\0');
    int32_t bayt = 0;
    u_strToUTF8(sonuc.data(), static_cast<int32_t>(sonuc.size()), &bayt,
                reinterpret_cast<const UChar*>(kucuk.data()), kucuk_uzunluk, &hata);
    EXPECT_TRUE(U_SUCCESS(hata)) << u_errorName(hata);
    sonuc.resize(static_cast<std::size_t>(bayt));
    return sonuc;
}

// Every scalar value, on its own and around capital sigmas, against ICU: the
// mappings and both context properties (cased, case-ignorable) of each one.
TEST(KucukHarf, ButunKodUzayindaIcuIleAyni)
{
    int farklar = 0;
    for (char32_t c = 0; c <= 0x10FFFF && farklar < 20; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::u32string k(1, c);
        // c alone; c before a sigma; c between a cased letter and a sigma; c after
        // a sigma at the end; c between a sigma and a cased letter. Spaces are
        // neither cased nor ignorable, so they keep the parts apart.
        const std::string metin = utf8_yaz(k + U" " + k + U"\u03A3 A" + k + U"\u03A3 A\u03A3" + k + U" A\u03A3" + k + U"A");
        const std::string beklenen = icu_kucuk_harf(metin);
        const std::string bulunan = unicode_kucuk_harf(metin);
        if (bulunan != beklenen) {
            ++farklar;
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": " << bulunan << " != " << beklenen;
        }
    }
}

} // namespace
} // namespace nurvela
