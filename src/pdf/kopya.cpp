#include "pdf/kopya.hpp"

#include "pdf/tutamak.hpp"

namespace nurvela::pdf {

void SayfaAktarici::aktar(const Belge& kaynak, int sayfa, int konum)
{
    kaynak.okunabilir_mi();
    hedef_.okunabilir_mi();
    auto it = haritalar_.find(kaynak.pdf());
    if (it == haritalar_.end()) {
        Opak<pdf_graft_map> harita(mu([&](fz_context* c) { return pdf_new_graft_map(c, hedef_.pdf()); }));
        it = haritalar_.emplace(kaynak.pdf(), std::move(harita)).first;
    }
    pdf_graft_map* harita = it->second.get();
    mu([&](fz_context* c) { pdf_graft_mapped_page(c, harita, konum, kaynak.pdf(), sayfa); });
}

void SayfaAktarici::aralik_aktar(const Belge& kaynak, int ilk, int son)
{
    const int n = kaynak.sayfa_sayisi();
    if (son < 0 || son > n)
        son = n;
    for (int i = ilk; i < son; ++i)
        aktar(kaynak, i);
}

void sayfalari_kopyala(Belge& hedef, const Belge& kaynak, int ilk, int son)
{
    SayfaAktarici(hedef).aralik_aktar(kaynak, ilk, son);
}

} // namespace nurvela::pdf
