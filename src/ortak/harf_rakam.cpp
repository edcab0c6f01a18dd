/*
 * Finds the character's range by binary search, which needs the included table sorted and
 * non-overlapping.
 */
#include "ortak/harf_rakam.hpp"

#include "ortak/harf_kosusu.hpp"

namespace nurvela {
namespace {

constexpr KodAraligi HARF_RAKAM[] = {
#include "ortak/harf_rakam_tablosu.inc"
};

} // namespace

bool harf_ya_da_rakam(char32_t c)
{
    return aralikta(HARF_RAKAM, c);
}

} // namespace nurvela
