#include "ortak/kucuk_harf.hpp"

#include "ortak/harf_kosusu.hpp"
#include "ortak/utf8.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace nurvela {
namespace {

using Kosu = HarfKosusu<char32_t>;

struct TamEsleme {
    char32_t kod;
    char32_t kucuk[3]; // 0 after the last one
};

using Aralik = KodAraligi;

// Committed tables rather than a Unicode library: the mapping is fixed data, the
// same under every locale, and the programs start without loading one.
#include "ortak/kucuk_harf_tablosu.inc"

constexpr char32_t BUYUK_SIGMA = U'\u03A3';
constexpr char32_t SIGMA = U'\u03C3';
constexpr char32_t SON_SIGMA = U'\u03C2';

// Whether the nearest character after (or before) `i` that is not case-ignorable
// is a cased one. A character that is both (U+0345) is skipped like the other
// ignorable ones.
bool harfe_komsu(std::u32string_view metin, std::size_t i, bool ileri)
{
    while (ileri ? ++i < metin.size() : i-- > 0) {
        if (!aralikta(YOK_SAYILAN, metin[i]))
            return aralikta(HARFLI, metin[i]);
    }
    return false;
}

} // namespace

std::string unicode_kucuk_harf(std::string_view metin)
{
    const std::u32string kaynak = utf8_coz(metin);
    std::u32string kucuk;
    kucuk.reserve(kaynak.size());
    for (std::size_t i = 0; i < kaynak.size(); ++i) {
        const char32_t c = kaynak[i];
        if (c == BUYUK_SIGMA) {
            // Final_Sigma: at the end of a word, after a cased letter and not
            // before one.
            const bool son = harfe_komsu(kaynak, i, false) && !harfe_komsu(kaynak, i, true);
            kucuk.push_back(son ? SON_SIGMA : SIGMA);
            continue;
        }
        const auto tam = std::lower_bound(std::begin(TAM_ESLEMELER), std::end(TAM_ESLEMELER), c,
                                          [](const TamEsleme& t, char32_t k) { return t.kod < k; });
        if (tam != std::end(TAM_ESLEMELER) && tam->kod == c) {
            for (const char32_t k : tam->kucuk)
                if (k != 0)
                    kucuk.push_back(k);
            continue;
        }
        kucuk.push_back(kosuyla_esle(KUCUK_KOSULAR, c));
    }
    return utf8_yaz(kucuk);
}

} // namespace nurvela
