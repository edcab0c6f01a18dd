#pragma once
// The grid of the page pool as pure arithmetic on (canvas width, columns, page
// count, view position): cell sizes, where a cell stands, which page or gap a
// point is over, where the insertion line goes and which positions are drawn.
// Nothing here walks the pool; every function is constant-time.

#include <optional>

namespace nurvela {

inline constexpr int AYIR_BOSLUK = 10;      // gap between cells and margin around the grid
inline constexpr int AYIR_ETIKET_H = 18;    // the page-number strip at the bottom of a cell
inline constexpr int AYIR_KAYDIRMA = 20;    // one scroll unit of the canvas
inline constexpr int AYIR_SUTUN_MIN = 2;
inline constexpr int AYIR_SUTUN_MAKS = 8;
inline constexpr double AYIR_SAYFA_ORANI = 1.414;   // the page area's height over its width

// One layout of the grid, in logical pixels.
struct Izgara {
    int W = 200;   // the width laid out: the canvas's, at least 200
    int s = 4;     // columns
    int n = 0;     // pages in the pool
    int hw = 120, hh = 190;   // cell width (a multiple of 8, at least 56) and height

    int satir_sayisi() const;   // at least 1, also for an empty pool
    int H() const;              // the scroll height
};

Izgara izgara_hesapla(int tuval_genisligi, int sutun, int sayfa_sayisi);

struct HucreKonumu {
    int x = 0, y = 0;
    bool operator==(const HucreKonumu&) const = default;
};

// The top-left corner of the cell of position idx.
HucreKonumu hucre_konum(const Izgara& g, int idx);

// The page under a canvas point: none in the margins and gaps, inside on a
// cell's right and bottom edge.
std::optional<int> indeks_bul(const Izgara& g, double x, double y);

// The insertion gap nearest to a point along its row, 0 .. n (n: after the last page).
int arasi_bul(const Izgara& g, double x, double y);

// The insertion line of a gap: in the middle of the gap left of cell `gap mod s`,
// from the top to the bottom of its row.
struct AraCizgisi {
    double x = 0;
    int y1 = 0, y2 = 0;
    bool operator==(const AraCizgisi&) const = default;
};
AraCizgisi cizgi_konum(const Izgara& g, int gap);

// The positions drawn for a view whose top is at `ust` (canvas y) and whose height
// is `yukseklik`: every row the view touches plus one above and one below.
struct CizimAraligi {
    int bas = 0, son = 0;   // [bas, son)
    bool operator==(const CizimAraligi&) const = default;
};
CizimAraligi cizim_araligi(const Izgara& g, double ust, int yukseklik);

// The view's top (canvas y) that brings the rows of positions bas..son into a
// view `yukseklik` high whose top is now at `ust`, moving it as little as it can.
// A block taller than the view shows its first row at the top. Within 0 .. H - V.
int gorunur_ust(const Izgara& g, int bas, int son, int ust, int yukseklik);

// The first position of the first row the view shows at least in part.
int ilk_gorunen(const Izgara& g, double ust);

// The view top that puts the row of `idx` at the top of the view (its margin above).
int satir_ustu(const Izgara& g, int idx);

// How many whole rows a view `yukseklik` high shows; at least 1.
int ekrandaki_satir(const Izgara& g, int yukseklik);

// Where the keyboard's focus cell goes from `konum`: `sutun` cells along the row
// (-1 left, +1 right, reading order across rows) and `satir` rows up or down,
// within the pool. Down from the last full row goes to the last page.
int odak_hedefi(const Izgara& g, int konum, int sutun, int satir);

} // namespace nurvela
