#pragma once
// The pool commands that change its order or its contents, as pure functions on
// the record list, and the lasso's overlap test on the grid. The page calls them
// and redraws; the tests read them as tables.

#include "organizer/izgara.hpp"
#include "organizer/sayfa_kaydi.hpp"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nurvela {

// Where a move puts the selected pages, tested in this order: `sona` (the end),
// `hedef_no` (a 1-based position, clamped into the unselected pages), `basa` or
// no gap (the start), else `hedef_gap`, a gap of the current order: gap g lies in
// front of the page at position g, gap n after the last page.
struct TasimaHedefi {
    std::optional<int> hedef_gap = std::nullopt;
    bool basa = false;
    bool sona = false;
    std::optional<int> hedef_no = std::nullopt;
};

// The pool with the selected pages moved as one block. The block keeps the pool
// order of its pages, whatever order they were selected in; the others keep theirs.
SayfaHavuzu tasinmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili, const TasimaHedefi& hedef);

// Removes the pages whose ids are in `idler`, in place, keeping the others' order.
// Returns how many were removed.
std::size_t sayfalari_cikar(SayfaHavuzu& havuz, const std::set<std::string>& idler);

// The pool with a copy of every selected page, in pool order, right after the
// last selected page. The copies keep path, page and rotation and get their ids
// from `yeni_id`; `kopyalar` (when given) receives (original id, copy id) pairs.
SayfaHavuzu cogaltilmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili,
                              const std::function<std::string()>& yeni_id,
                              std::vector<std::pair<std::string, std::string>>* kopyalar = nullptr);

// The selected pages in reverse order, each in a place a selected page held; the
// others stay where they are.
SayfaHavuzu ters_cevrilmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili);

// The pool cut into files in front of every selected page: [bas, son) position
// ranges in order, covering the pool. The first page always starts a file, so a
// selected first page cuts nothing; an empty pool has no ranges.
std::vector<std::pair<int, int>> bolum_araliklari(const SayfaHavuzu& havuz, const std::set<std::string>& secili);

// The size (points) of a blank page put next to `komsu`: its size as it shows,
// turned by its rotation; A4 when there is no neighbour.
std::pair<double, double> bos_sayfa_olcusu(const SayfaKaydi* komsu);

// A quarter turn clockwise.
constexpr int ceyrek_dondur(int rotation)
{
    return (rotation + 90) % 360;
}

// The positions, among the grid's n pages, whose cells a lasso rectangle (any two
// opposite corners) overlaps. A rectangle that only touches a cell's edge misses it.
std::vector<int> kement_konumlari(const Izgara& g, double x1, double y1, double x2, double y2);

} // namespace nurvela
