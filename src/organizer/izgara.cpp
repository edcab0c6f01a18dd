#include "organizer/izgara.hpp"

#include <algorithm>
#include <cmath>

namespace nurvela {

namespace {

constexpr int b = AYIR_BOSLUK;

// Floor division, toward minus infinity, so a point in the outer margin is -1.
int taban_bol(double pay, int payda)
{
    return static_cast<int>(std::floor(pay / payda));
}

} // namespace

int Izgara::satir_sayisi() const
{
    return std::max(1, (n + s - 1) / s);
}

int Izgara::H() const
{
    return b + satir_sayisi() * (hh + b);
}

Izgara izgara_hesapla(int tuval_genisligi, int sutun, int sayfa_sayisi)
{
    Izgara g;
    g.W = std::max(200, tuval_genisligi);
    g.s = sutun;
    g.n = sayfa_sayisi;
    g.hw = std::max(56, (g.W - b) / sutun - b);
    g.hw = std::max(56, g.hw / 8 * 8);
    g.hh = static_cast<int>(std::floor(g.hw * AYIR_SAYFA_ORANI)) + AYIR_ETIKET_H;
    return g;
}

HucreKonumu hucre_konum(const Izgara& g, int idx)
{
    return {b + (idx % g.s) * (g.hw + b), b + (idx / g.s) * (g.hh + b)};
}

std::optional<int> indeks_bul(const Izgara& g, double x, double y)
{
    const int sutun = taban_bol(x - b, g.hw + b);
    const int satir = taban_bol(y - b, g.hh + b);
    if (sutun < 0 || sutun >= g.s || satir < 0)
        return std::nullopt;
    if (x - b - sutun * (g.hw + b) > g.hw || y - b - satir * (g.hh + b) > g.hh)
        return std::nullopt;   // in the gap right of the cell or below it
    const int idx = satir * g.s + sutun;
    if (idx >= g.n)
        return std::nullopt;
    return idx;
}

int arasi_bul(const Izgara& g, double x, double y)
{
    const int satir = std::max(0, taban_bol(y - b, g.hh + b));
    // Nearest boundary; an exact half goes to the even neighbour (round half to even).
    const int sutun = std::clamp(static_cast<int>(std::nearbyint((x - b) / (g.hw + b))), 0, g.s);
    return std::clamp(satir * g.s + sutun, 0, g.n);
}

AraCizgisi cizgi_konum(const Izgara& g, int gap)
{
    const int satir = gap / g.s, sutun = gap % g.s;
    const int y1 = b + satir * (g.hh + b);
    return {b + sutun * (g.hw + b) - b / 2.0, y1, y1 + g.hh};
}

CizimAraligi cizim_araligi(const Izgara& g, double ust, int yukseklik)
{
    const int V = std::max(120, yukseklik);
    const double T = std::clamp(ust, 0.0, static_cast<double>(std::max(0, g.H() - V)));
    const int pay = g.hh + b;
    const int bas = std::max(0, (taban_bol(T - b, pay) - 1) * g.s);
    const int son = std::min(g.n, (taban_bol(T + V - b, pay) + 2) * g.s);
    return {bas, std::max(bas, son)};
}

int gorunur_ust(const Izgara& g, int bas, int son, int ust, int yukseklik)
{
    const int V = std::max(1, yukseklik);
    const int ilk_ust = hucre_konum(g, std::min(bas, son)).y - b;
    const int son_alt = hucre_konum(g, std::max(bas, son)).y + g.hh + b;
    int T = ust;
    if (son_alt > T + V)
        T = son_alt - V;
    if (ilk_ust < T)
        T = ilk_ust;
    return std::clamp(T, 0, std::max(0, g.H() - V));
}

int ilk_gorunen(const Izgara& g, double ust)
{
    // The row whose lower edge (and the gap under it) is the first below the top.
    const int satir = std::max(0, taban_bol(ust, g.hh + b));
    return std::clamp(satir * g.s, 0, std::max(0, g.n - 1));
}

int satir_ustu(const Izgara& g, int idx)
{
    return hucre_konum(g, std::max(0, idx)).y - b;
}

int ekrandaki_satir(const Izgara& g, int yukseklik)
{
    return std::max(1, (yukseklik - b) / (g.hh + b));
}

int odak_hedefi(const Izgara& g, int konum, int sutun, int satir)
{
    if (g.n <= 0)
        return 0;
    const int son = g.n - 1;
    konum = std::clamp(konum, 0, son);
    int hedef = konum + sutun + satir * g.s;
    if (satir > 0 && hedef > son)
        hedef = (son / g.s > konum / g.s) ? son : konum;   // a lower row exists, if only in part
    else if (satir < 0 && hedef < 0)
        hedef = konum % g.s;   // the same column of the first row
    return std::clamp(hedef, 0, son);
}

} // namespace nurvela
