// Unicode's default lower-casing, the same under every locale.

#include "ortak/kucuk_harf.hpp"

#include <gtest/gtest.h>

#include <clocale>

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

} // namespace
} // namespace nurvela
