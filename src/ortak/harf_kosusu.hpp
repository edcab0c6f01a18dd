#pragma once
// Character tables committed as runs and ranges (scripts/buyuk_harf_tablosu,
// scripts/kucuk_harf_tablosu, scripts/harf_rakam_tablosu). In a run every step-th
// code unit from `ilk` to `son` maps to itself + `fark`; a range holds a property
// from `ilk` to `son`. A table is sorted by `ilk`.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace nurvela {

template <class Birim>
struct HarfKosusu {
    Birim ilk, son;
    std::uint8_t adim;
    std::int32_t fark;
};

struct KodAraligi {
    char32_t ilk, son;
};

// The element of a table sorted by `ilk` whose `ilk` is the last at or before
// `c`; null when the first starts after it.
template <class T, std::size_t N, class Birim>
const T* son_baslayan(const T (&tablo)[N], Birim c)
{
    const T* sonraki =
        std::upper_bound(std::begin(tablo), std::end(tablo), c, [](Birim k, const T& t) { return k < t.ilk; });
    return sonraki == std::begin(tablo) ? nullptr : std::prev(sonraki);
}

// `c` mapped through the runs; itself when no run covers it.
template <class Birim, std::size_t N>
Birim kosuyla_esle(const HarfKosusu<Birim> (&kosular)[N], Birim c)
{
    const HarfKosusu<Birim>* k = son_baslayan(kosular, c);
    if (!k || c > k->son || (c - k->ilk) % k->adim != 0)
        return c;
    return static_cast<Birim>(static_cast<std::int64_t>(c) + k->fark);
}

// Whether one of the ranges holds `c`.
template <std::size_t N>
bool aralikta(const KodAraligi (&araliklar)[N], char32_t c)
{
    const KodAraligi* a = son_baslayan(araliklar, c);
    return a && c <= a->son;
}

} // namespace nurvela
