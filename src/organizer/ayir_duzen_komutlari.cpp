// Commands that add pages to the pool or reorder a part of it: a blank page
// before or after a page, copies of the selected pages, and the selected pages in
// reverse order. Each is undoable like a move, leaves its new or reordered pages
// selected, and brings them into view.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "organizer/bos_sayfa.hpp"

#include <QLabel>

namespace nurvela {

int AyirSayfasi::komut_yeri() const
{
    // The page the keyboard is on, else the selection's last page, else the
    // previewed page, else the last page.
    if (const std::optional<int> odak = odak_konumu())
        return *odak;
    for (int i = static_cast<int>(_ayir_verileri.size()) - 1; i >= 0; --i)
        if (_ayir_secili.count(_ayir_verileri[static_cast<std::size_t>(i)].id))
            return i;
    if (_ayir_onizleme_hedef && _ayir_onizleme_id)
        if (const std::optional<int> i = veri_bul(_ayir_verileri, *_ayir_onizleme_id))
            return *i;
    return static_cast<int>(_ayir_verileri.size()) - 1;
}

void AyirSayfasi::yeni_sayfalari_sec(const std::vector<std::string>& idler)
{
    _ayir_secili = std::set<std::string>(idler.begin(), idler.end());
    _ayir_capa.reset();
    if (!idler.empty())
        _ayir_odak_id = idler.front();
    _ayir_ciz(true);
    secimi_goster();
}

void AyirSayfasi::_ayir_bos_sayfa_ekle(std::optional<int> idx, bool sonra)
{
    const int n = static_cast<int>(_ayir_verileri.size());
    const int yer = idx && *idx >= 0 && *idx < n ? *idx : komut_yeri();
    const SayfaKaydi* komsu = n > 0 ? &_ayir_verileri[static_cast<std::size_t>(yer)] : nullptr;
    const auto [en, boy] = bos_sayfa_olcusu(komsu);
    SayfaKaydi bos;
    try {
        bos = bos_sayfa_kaydi(kabuk_.gecici_klasor(), en, boy);
    } catch (...) {
        kabuk_.toast(QStringLiteral("❌ Boş sayfa oluşturulamadı."), RENK.tehlike);
        return;
    }
    const int konum = n == 0 ? 0 : yer + (sonra ? 1 : 0);
    gecmise_yaz({bos.id}, false);
    _ayir_verileri.insert(_ayir_verileri.begin() + konum, bos);
    yeni_sayfalari_sec({bos.id});
    durum_bildir(QStringLiteral("📄 Boş sayfa eklendi (%1. sıra)").arg(konum + 1));
}

void AyirSayfasi::_ayir_cogalt(std::optional<int> idx)
{
    const std::vector<SayfaKaydi*> hedef = _ayir_hedefler(idx);
    if (hedef.empty()) {
        kabuk_.toast(QStringLiteral("Önce çoğaltılacak sayfaları seçin"), RENK.uyari);
        return;
    }
    std::set<std::string> secilen;
    for (const SayfaKaydi* r : hedef)
        secilen.insert(r->id);
    std::vector<std::pair<std::string, std::string>> kopyalar;
    SayfaHavuzu yeni = cogaltilmis_havuz(_ayir_verileri, secilen, yeni_sayfa_id, &kopyalar);
    std::vector<std::string> kopya_idler;
    for (const auto& [asil, kopya] : kopyalar) {
        kopya_idler.push_back(kopya);
        // A copy looks as its page does: its thumbnails come from the cache at once.
        _ayir_thumb.kopyala_sayfa(asil, kopya);
    }
    gecmise_yaz(kopya_idler, false);
    _ayir_verileri = std::move(yeni);
    yeni_sayfalari_sec(kopya_idler);
    durum_bildir(QStringLiteral("📑 %1 sayfa çoğaltıldı").arg(kopyalar.size()));
}

void AyirSayfasi::_ayir_ters_cevir()
{
    if (_ayir_secili.size() < 2) {
        kabuk_.toast(QStringLiteral("Sırasını çevirmek için en az iki sayfa seçin"), RENK.uyari);
        return;
    }
    SayfaHavuzu yeni = ters_cevrilmis_havuz(_ayir_verileri, _ayir_secili);
    gecmise_yaz({_ayir_secili.begin(), _ayir_secili.end()}, false);
    _ayir_verileri = std::move(yeni);
    _ayir_capa.reset();
    _ayir_ciz(true);
    secimi_goster();
    durum_bildir(QStringLiteral("⇅ %1 sayfanın sırası ters çevrildi").arg(_ayir_secili.size()));
}

} // namespace nurvela
