/*
 * Keeps two stacks of steps, one to undo and one to redo, each with the step nearest the present
 * at its back. A new command goes onto the first and empties the second; undo and redo carry one
 * step across, swapping it through the caller's function for the state it replaces. The thumbnail
 * budget is then applied again, so a step can lose its pictures but keeps its records.
 */
#include "organizer/ayir_gecmis.hpp"

namespace nurvela {

namespace {

std::int64_t bayt(const GecmisAdimi& a)
{
    std::int64_t t = 0;
    for (const SaklananResim& r : a.resimler)
        t += r.bayt;
    return t;
}

// What a step counts against the history's own budget.
std::int64_t butcede(const GecmisAdimi& a)
{
    return a.bosaltma ? 0 : bayt(a);
}

} // namespace

void AyirGecmisi::yaz(GecmisAdimi adim)
{
    // Only the ids are taken over: the first file's snapshot already predates the whole load.
    if (adim.yukleme != 0 && ileri_.empty() && !geri_.empty() && geri_.back().yukleme == adim.yukleme) {
        // A later file of the same load: undoing takes the whole load back at once.
        std::vector<std::string>& d = geri_.back().dokunulan;
        d.insert(d.end(), adim.dokunulan.begin(), adim.dokunulan.end());
        return;
    }
    ileri_.clear();
    geri_.push_back(std::move(adim));
    if (geri_.size() > DERINLIK)
        geri_.pop_front();
    resimleri_sinirla();
}

bool AyirGecmisi::adim_at(std::deque<GecmisAdimi>& kaynak, std::deque<GecmisAdimi>& hedef, const Donus& don)
{
    if (kaynak.empty())
        return false;
    GecmisAdimi adim = std::move(kaynak.back());
    kaynak.pop_back();
    // The total over both stacks stays the same, so only yaz has to enforce DERINLIK.
    hedef.push_back(don(std::move(adim)));
    return true;
}

bool AyirGecmisi::geri_al(const Donus& don)
{
    const bool oldu = adim_at(geri_, ileri_, don);
    resimleri_sinirla();
    return oldu;
}

bool AyirGecmisi::yinele(const Donus& don)
{
    const bool oldu = adim_at(ileri_, geri_, don);
    resimleri_sinirla();
    return oldu;
}

void AyirGecmisi::temizle()
{
    geri_.clear();
    ileri_.clear();
}

std::int64_t AyirGecmisi::resim_bayti() const
{
    std::int64_t t = 0;
    for (const auto* yigin : {&geri_, &ileri_})
        for (const GecmisAdimi& a : *yigin)
            t += butcede(a);
    return t;
}

std::int64_t AyirGecmisi::bosaltma_bayti() const
{
    std::int64_t t = 0;
    for (const auto* yigin : {&geri_, &ileri_})
        for (const GecmisAdimi& a : *yigin)
            t += bayt(a) - butcede(a);
    return t;
}

void AyirGecmisi::bosaltma_resimlerini_birak()
{
    for (auto* yigin : {&geri_, &ileri_})
        for (GecmisAdimi& a : *yigin)
            if (a.bosaltma)
                a.resimler.clear();
}

void AyirGecmisi::resimleri_sinirla()
{
    // The steps farthest from now lose their thumbnails first: the oldest undo,
    // then the farthest redo.
    std::int64_t toplam = resim_bayti();
    const auto birak = [&](GecmisAdimi& a) {
        // Whole steps go until the rest fits: with 6, 8 and 6 MiB, dropping the first leaves 14,
        // under the 16 allowed.
        if (toplam <= RESIM_BUTCESI || a.bosaltma)
            return;
        toplam -= bayt(a);
        a.resimler.clear();
    };
    for (GecmisAdimi& a : geri_)
        birak(a);
    for (GecmisAdimi& a : ileri_)
        birak(a);
}

} // namespace nurvela
