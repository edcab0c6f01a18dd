/*
 * Computes new page orders, file cuts and lasso hits from the pool's records. The selection is a
 * set of ids without order, so each result takes its order from a walk over the pool, and ids the
 * pool lacks have no effect. Only sayfalari_cikar changes the pool it is given.
 */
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
        // With B selected in A B C D and gap 3, A and C count: B goes in at 2 of A C D, giving A C
        // B D.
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

SayfaHavuzu cogaltilmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili,
                              const std::function<std::string()>& yeni_id,
                              std::vector<std::pair<std::string, std::string>>* kopyalar)
{
    SayfaHavuzu kopya;
    std::size_t son = havuz.size();
    for (std::size_t i = 0; i < havuz.size(); ++i)
        if (secili.count(havuz[i].id)) {
            SayfaKaydi r = havuz[i];
            r.id = yeni_id();
            if (kopyalar)
                kopyalar->emplace_back(havuz[i].id, r.id);
            // The move takes r's strings, so the id pair must be recorded before it.
            kopya.push_back(std::move(r));
            son = i;
        }
    SayfaHavuzu sonuc = havuz;
    if (!kopya.empty())
        sonuc.insert(sonuc.begin() + static_cast<std::ptrdiff_t>(son + 1), kopya.begin(), kopya.end());
    return sonuc;
}

SayfaHavuzu ters_cevrilmis_havuz(const SayfaHavuzu& havuz, const std::set<std::string>& secili)
{
    std::vector<std::size_t> yerler;
    for (std::size_t i = 0; i < havuz.size(); ++i)
        if (secili.count(havuz[i].id))
            yerler.push_back(i);
    SayfaHavuzu sonuc = havuz;
    // Reads from the untouched pool, since sonuc already has overwritten places in the second
    // half. With A, C and D selected, A B C D becomes D B C A.
    for (std::size_t k = 0; k < yerler.size(); ++k)
        sonuc[yerler[k]] = havuz[yerler[yerler.size() - 1 - k]];
    return sonuc;
}

std::vector<std::pair<int, int>> bolum_araliklari(const SayfaHavuzu& havuz, const std::set<std::string>& secili)
{
    std::vector<std::pair<int, int>> araliklar;
    const int n = static_cast<int>(havuz.size());
    int bas = 0;
    // Starting at 1 keeps every range non-empty. Five pages with positions 0 and 2 selected give
    // [0,2) and [2,5).
    for (int i = 1; i < n; ++i)
        if (secili.count(havuz[static_cast<std::size_t>(i)].id)) {
            araliklar.emplace_back(bas, i);
            bas = i;
        }
    if (n > 0)
        araliklar.emplace_back(bas, n);
    return araliklar;
}

std::pair<double, double> bos_sayfa_olcusu(const SayfaKaydi* komsu)
{
    if (!komsu)
        return {595.0, 842.0};
    // An odd number of quarter turns, negative ones too, leaves a nonzero remainder and swaps the
    // sides.
    if (komsu->rotation % 180 != 0)
        return {komsu->boy, komsu->en};
    return {komsu->en, komsu->boy};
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
        // Strict comparisons leave out mere contact: a cell from x 10 to 110 misses a rectangle
        // starting at 110. A rectangle without area still hits the cell it lies inside.
        if (k.x < x2 && k.x + g.hw > x1 && k.y < y2 && k.y + g.hh > y1)
            sonuc.push_back(i);
    }
    return sonuc;
}

} // namespace nurvela
