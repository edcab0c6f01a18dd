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

} // namespace

void AyirGecmisi::yaz(GecmisAdimi adim)
{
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
            t += bayt(a);
    return t;
}

void AyirGecmisi::resimleri_sinirla()
{
    // The steps farthest from now lose their thumbnails first: the oldest undo,
    // then the farthest redo.
    std::int64_t toplam = resim_bayti();
    const auto birak = [&](GecmisAdimi& a) {
        if (toplam <= RESIM_BUTCESI)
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
