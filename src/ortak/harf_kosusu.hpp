#pragma once
// Case-mapping tables committed as runs (scripts/buyuk_harf_tablosu,
// scripts/kucuk_harf_tablosu): every step-th code unit from `ilk` to `son` maps to
// itself + `fark`; a table is sorted by `ilk`.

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

} // namespace nurvela
