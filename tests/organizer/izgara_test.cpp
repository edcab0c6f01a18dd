// The grid geometry as tables of cases.

#include "organizer/izgara.hpp"

#include <gtest/gtest.h>

using namespace nurvela;

// Checks the layout of the page grid, the way from a point to a page or a gap and back, the rows
// worth drawing, and the moves of view and focus. Each test builds an `Izgara` with
// `izgara_hesapla` and hands it to free functions, so nothing carries over between tests. Nearly
// all cases use 800 px and 4 columns: cells of 184 x 278 starting at (10, 10), with 10 px between
// them. Many expected values are left as sums to show the row or column they come from.
TEST(Izgara, HucreBoyutlari800PikselTuvalde)
{
    // The widths fit the largest multiple of 8 that leaves 10 px around every column: for 5
    // columns (800 - 60) / 5 = 148, which gives 144.
    const struct {
        int s, hw, hh;
    } durumlar[] = {{2, 384, 560}, {3, 248, 368}, {4, 184, 278}, {5, 144, 221},
                    {6, 120, 187}, {7, 96, 153},  {8, 88, 142}};
    for (const auto& d : durumlar) {
        const Izgara g = izgara_hesapla(800, d.s, 0);
        EXPECT_EQ(g.hw, d.hw) << d.s << " columns";
        EXPECT_EQ(g.hh, d.hh) << d.s << " columns";
    }
}

TEST(Izgara, KaydirmaYuksekligiBosHavuzDarTuvalSatirlar)
{
    // H is a 10 px margin plus, for each row, the cell height and a 10 px gap. Nine pages at 4
    // columns need 3 rows: 10 + 3 * 288 = 874. At 200 px, 4 columns would get only 37 px each, so
    // the minimum width takes over.
    const struct {
        const char* ad;
        int W, s, n;
        int W_sonuc, hw, hh, H;
    } durumlar[] = {
        {"an empty pool has one row", 800, 4, 0, 800, 184, 278, 10 + 278 + 10},
        {"one page", 800, 4, 1, 800, 184, 278, 298},
        {"nine pages at 4 columns: 3 rows", 800, 4, 9, 800, 184, 278, 10 + 3 * 288},
        {"eight pages fill 2 rows exactly", 800, 4, 8, 800, 184, 278, 10 + 2 * 288},
        {"narrower than 200 is laid out at 200", 120, 4, 0, 200, 56, 97, 117},
        {"200 px at 8 columns: the 56 px minimum", 200, 8, 16, 200, 56, 97, 10 + 2 * 107},
    };
    for (const auto& d : durumlar) {
        const Izgara g = izgara_hesapla(d.W, d.s, d.n);
        EXPECT_EQ(g.W, d.W_sonuc) << d.ad;
        EXPECT_EQ(g.hw, d.hw) << d.ad;
        EXPECT_EQ(g.hh, d.hh) << d.ad;
        EXPECT_EQ(g.H(), d.H) << d.ad;
    }
    // The 8 columns of 56 px stand 538 px wide, past the 200 px canvas.
    const Izgara g = izgara_hesapla(200, 8, 16);
    // Column 7 starts at 10 + 7 * 66 = 472; its 56 px and the closing gap of 10 end at 538.
    EXPECT_EQ(hucre_konum(g, 7).x + g.hw + AYIR_BOSLUK, 538);
}

TEST(Izgara, HucreKonumu)
{
    const Izgara g = izgara_hesapla(800, 4, 9);
    // Position 4 wraps to column 0 of row 1, at y = 10 + 288.
    const struct {
        int idx;
        HucreKonumu konum;
    } durumlar[] = {{0, {10, 10}}, {3, {10 + 3 * 194, 10}}, {4, {10, 298}}, {8, {10, 10 + 2 * 288}}};
    for (const auto& d : durumlar)
        EXPECT_EQ(hucre_konum(g, d.idx), d.konum) << d.idx;
}

TEST(Izgara, IsabetBosluklardaVeKenarlarda)
{
    // 4 columns of 184 x 278 at a pitch of 194 x 288; 9 pages.
    const Izgara g = izgara_hesapla(800, 4, 9);
    // Both far edges belong to the cell: 10 + 184 = 194 and 10 + 278 = 288 still hit. x = 801 lies
    // 15 px into a fifth column that does not exist; without a column limit it would give 4, the
    // first page of the next row. In row 2, column 1 would be position 9, one past the last of
    // nine pages.
    const struct {
        const char* ad;
        double x, y;
        std::optional<int> idx;
    } durumlar[] = {
        {"inside the first cell", 50, 50, 0},
        {"the top-left corner", 10, 10, 0},
        {"exactly on the right edge", 194, 50, 0},
        {"exactly on the bottom edge", 50, 288, 0},
        {"in the gap right of the cell", 199, 50, std::nullopt},
        {"in the gap below the cell", 50, 292, std::nullopt},
        {"in the left margin", 5, 50, std::nullopt},
        {"in the top margin", 50, 5, std::nullopt},
        {"left of the canvas", -30, 50, std::nullopt},
        {"second column", 210, 20, 1},
        {"last column", 700, 20, 3},
        {"past the last column", 801, 20, std::nullopt},
        {"row 2, column 0: position 8", 20, 600, 8},
        {"row 2, column 1: no page there", 210, 600, std::nullopt},
        {"below every row", 20, 2000, std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(indeks_bul(g, d.x, d.y), d.idx) << d.ad;
}

TEST(Izgara, AralikEnYakinSinirYarimdaCiftSutunSonSayfaninAltinda)
{
    const Izgara g = izgara_hesapla(800, 4, 9);   // pitch 194 x 288
    const double p = 194;
    // A gap is the row times 4 plus the column boundary nearest to x, where exact halves go to the
    // even boundary. The boundary stops at 4 and the result at the page count: in row 2, 8 + 3 =
    // 11 becomes 9, which means after the last page.
    const struct {
        const char* ad;
        double x, y;
        int gap;
    } durumlar[] = {
        {"0.5 goes to column 0", 10 + 0.5 * p, 50, 0},
        {"1.5 goes to column 2", 10 + 1.5 * p, 50, 2},
        {"2.5 goes to column 2", 10 + 2.5 * p, 50, 2},
        {"just past 0.5", 10 + 0.51 * p, 50, 1},
        {"left margin", 0, 50, 0},
        {"above the first row", 100, -40, 0},
        {"past the last column: the start of the next row", 900, 50, 4},
        {"second row", 10 + 1.2 * p, 350, 5},
        {"row 2 past its last page", 10 + 3 * p, 600, 9},
        {"below the last page", 300, 5000, 9},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(arasi_bul(g, d.x, d.y), d.gap) << d.ad;
}

TEST(Izgara, AraCizgisi)
{
    const Izgara g = izgara_hesapla(800, 4, 9);
    // The fields are x, top and bottom. The line stands 5 px left of the cell that would follow
    // the gap, in the middle of the space: 204 - 5 = 199 for gap 1. The page count does not limit
    // it, so gap 12 falls in row 3 although nine pages fill only rows 0 to 2.
    const struct {
        int gap;
        AraCizgisi cizgi;
    } durumlar[] = {
        {0, {5, 10, 288}},
        {1, {199, 10, 288}},
        {4, {5, 298, 576}},   // the end of row 0 is drawn at the start of row 1
        {9, {199, 586, 864}},
        {12, {5, 874, 1152}},   // the end of the last row: an empty row below
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(cizgi_konum(g, d.gap), d.cizgi) << d.gap;
}

TEST(Izgara, CizimAraligi)
{
    // The range is half open and takes one extra row above and below the view. A view from 900 to
    // 1500 touches rows 3 to 5, so rows 2 to 6 are drawn: positions 8 to 27, end 28. Both ends are
    // held within the page count.
    const struct {
        const char* ad;
        int n;
        double ust;
        int yukseklik;
        CizimAraligi aralik;
    } durumlar[] = {
        {"the worked example: rows 2 to 6", 40, 900, 600, {8, 28}},
        {"the top: no row above", 40, 0, 600, {0, 16}},
        {"near the top the first term is negative", 40, 100, 600, {0, 16}},
        {"the bottom: the view is clamped to the end", 40, 99999, 600, {24, 40}},
        {"a short pool: everything", 5, 0, 600, {0, 5}},
        {"a view lower than 120 px counts as 120", 40, 0, 50, {0, 8}},
        {"empty", 0, 0, 600, {0, 0}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(cizim_araligi(izgara_hesapla(800, 4, d.n), d.ust, d.yukseklik), d.aralik) << d.ad;
}

// The view following the pages, and the keyboard's focus cell. At 800 px and 4
// columns a row is 278 px high, its pitch 288: row r spans 10 + 288 r .. 288 (r + 1).
TEST(Izgara, GorunurKaydirmaIlkGorunenVeOdak)
{
    const Izgara g = izgara_hesapla(800, 4, 40);   // 10 rows, H = 2890
    // The view moves no further than needed. Page 20 is in row 5, whose lower edge is 1728; with
    // the gap that is 1738, so a 600 px view starts at 1138. When a block does not fit, its first
    // row wins over its last.
    const struct {
        const char* ad;
        int bas, son, ust, V, sonuc;
    } gorunur[] = {
        {"already in view: no move", 5, 5, 0, 600, 0},
        {"below the view: its lower edge and gap at the bottom", 20, 20, 0, 600, 5 * 288 + 298 - 600},
        {"above the view: its margin at the top", 4, 4, 2000, 600, 288},
        {"a block taller than the view: its first row at the top", 8, 39, 0, 600, 2 * 288},
        {"the last row: the view's end", 39, 39, 0, 600, 2890 - 600},
        {"clamped to the scroll region", 0, 0, 500, 600, 0},
    };
    for (const auto& d : gorunur)
        EXPECT_EQ(gorunur_ust(g, d.bas, d.son, d.ust, d.V), d.sonuc) << d.ad;

    // Row 0 ends at 288, so at 287 it still counts as the first visible row and at 288 row 1 takes
    // over. A position far past the end gives the last page, not a row start.
    const struct {
        double ust;
        int ilk;
    } ilkler[] = {{0, 0}, {287, 0}, {288, 4}, {900, 12}, {99999, 39}};
    for (const auto& d : ilkler)
        EXPECT_EQ(ilk_gorunen(g, d.ust), d.ilk) << d.ust;
    // The top of a row includes the space above it: page 13 is in row 3, whose cells begin 10 px
    // lower, at 874.
    EXPECT_EQ(satir_ustu(g, 13), 3 * 288);
    // Whole rows that fit, 600 / 288 giving 2, but at least 1, so that a screen step still moves
    // in a low view.
    EXPECT_EQ(ekrandaki_satir(g, 600), 2);
    EXPECT_EQ(ekrandaki_satir(g, 100), 1);

    const Izgara k = izgara_hesapla(800, 4, 10);   // rows 0-3, 4-7, 8-9
    // A sideways step counts through the pages and crosses row ends; it stops at 0 and 9. A
    // vertical step keeps the column and stops at the first row, while going past the end gives
    // the last page: 7 + 4 = 11 becomes 9.
    const struct {
        const char* ad;
        int konum, sutun, satir, hedef;
    } odak[] = {
        {"right", 1, 1, 0, 2},
        {"right at a row's end goes on to the next row", 3, 1, 0, 4},
        {"left at the first page stays", 0, -1, 0, 0},
        {"right at the last page stays", 9, 1, 0, 9},
        {"down a row", 1, 0, 1, 5},
        {"down into a short last row: its last page", 7, 0, 1, 9},
        {"down from the last row stays", 9, 0, 1, 9},
        {"up a row", 6, 0, -1, 2},
        {"up from the first row stays", 2, 0, -1, 2},
        {"a screen up past the top: the same column of the first row", 9, 0, -5, 1},
        {"a screen down past the end: the last page", 1, 0, 5, 9},
    };
    for (const auto& d : odak)
        EXPECT_EQ(odak_hedefi(k, d.konum, d.sutun, d.satir), d.hedef) << d.ad;
}
