#pragma once
// The pool's undo history: before each command that changes the pool (a move,
// a rotation, a deletion, an insertion, a load, emptying the pool) the page writes
// down the records as they were, the pages the command touched, the previewed
// page, and the thumbnails the command throws away; undoing puts the snapshot back
// and keeps the state it replaced for redoing.
//
// Thumbnails kept for ordinary steps share a small budget. Those of an emptied
// pool are the cache's own, moved into the step: they count against the cache's
// budget instead, and the page lets them go when the cache needs the room.

#include "organizer/render_anahtari.hpp"
#include "organizer/sayfa_kaydi.hpp"

#include <QPixmap>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nurvela {

struct SaklananResim {
    KucukResimAnahtari anahtar;
    QPixmap resim;
    std::int64_t bayt = 0;
};

struct GecmisAdimi {
    SayfaHavuzu havuz;                        // the records, in order
    std::vector<std::string> dokunulan;       // ids of the pages the command acted on
    std::optional<std::string> onizleme_id;   // the previewed page then
    std::vector<SaklananResim> resimler;      // thumbnails of touched pages that were dropped
    bool bosaltma = false;                    // the step empties the pool or undoes that
    // Non-zero for the files of one load: they make one step together.
    std::uint64_t yukleme = 0;
};

class AyirGecmisi {
public:
    static constexpr std::size_t DERINLIK = 50;
    // Thumbnails kept for undoing, over every step; beyond it the oldest steps
    // lose theirs and render again when undone.
    static constexpr std::int64_t RESIM_BUTCESI = std::int64_t{16} * 1024 * 1024;

    // Puts a step in place of the present state and returns the state it replaced.
    using Donus = std::function<GecmisAdimi(GecmisAdimi)>;

    // A new command: what could be redone is gone. A step of the same load as the
    // last step joins it.
    void yaz(GecmisAdimi adim);
    // One step back through `don`, the replaced state kept for redoing; false
    // when there is nothing to undo.
    bool geri_al(const Donus& don);
    // One step forward through `don`, the replaced state kept for undoing.
    bool yinele(const Donus& don);
    void temizle();

    bool geri_alinabilir() const { return !geri_.empty(); }
    bool yinelenebilir() const { return !ileri_.empty(); }
    std::int64_t resim_bayti() const;
    // The thumbnails of emptied pools, and letting them go.
    std::int64_t bosaltma_bayti() const;
    void bosaltma_resimlerini_birak();

private:
    static bool adim_at(std::deque<GecmisAdimi>& kaynak, std::deque<GecmisAdimi>& hedef, const Donus& don);
    void resimleri_sinirla();

    std::deque<GecmisAdimi> geri_;    // oldest first
    std::deque<GecmisAdimi> ileri_;   // the next redo last
};

} // namespace nurvela
