#include "organizer/havuz_komutlari.hpp"

#include <algorithm>

namespace nurvela {

SayfaHavuzu tasinmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili, const TasimaHedefi& hedef)
{
    SayfaHavuzu blok, kalan;
    // The insertion point counts the unselected pages in front of the gap.
    std::size_t gap_onu = 0;
    for (std::size_t i = 0; i < havuz.size(); ++i) {
        const bool secik = secili.count(havuz[i].id) != 0;
        (secik ? blok : kalan).push_back(havuz[i]);
        if (!secik && hedef.hedef_gap && static_cast<long long>(i) < *hedef.hedef_gap)
            ++gap_onu;
    }
    std::size_t p = 0;
    if (hedef.sona)
        p = kalan.size();
    else if (hedef.hedef_no)
        p = static_cast<std::size_t>(std::clamp<long long>(*hedef.hedef_no - 1LL, 0, static_cast<long long>(kalan.size())));
    else if (hedef.basa || !hedef.hedef_gap)
        p = 0;
    else
        p = gap_onu;
    kalan.insert(kalan.begin() + static_cast<std::ptrdiff_t>(p), blok.begin(), blok.end());
    return kalan;
}

std::size_t sayfalari_cikar(SayfaHavuzu& havuz, const std::set<std::string>& idler)
{
    return std::erase_if(havuz, [&](const SayfaKaydi& r) { return idler.count(r.id) != 0; });
}

std::vector<int> kement_konumlari(const Izgara& g, double x1, double y1, double x2, double y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    std::vector<int> sonuc;
    for (int i = 0; i < g.n; ++i) {
        const HucreKonumu k = hucre_konum(g, i);
        if (k.x < x2 && k.x + g.hw > x1 && k.y < y2 && k.y + g.hh > y1)
            sonuc.push_back(i);
    }
    return sonuc;
}

} // namespace nurvela
