// Undo and redo of moves, rotations (from the grid or the preview window) and
// deletions. A step holds the records as they were; going back assigns them into
// the same list (the preview window holds a reference to it), selects the pages
// the command touched, previews again the page previewed then if it is there, and
// puts back the thumbnails the command dropped, so that they come from the cache.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"
#include "organizer/onizleme_penceresi.hpp"

#include <QLabel>

#include <algorithm>
#include <map>

namespace nurvela {

namespace {
const QString GERI_ALINDI = QStringLiteral("↶ Geri alındı");
const QString YINELENDI = QStringLiteral("↷ Yinelendi");
} // namespace

std::vector<SaklananResim> AyirSayfasi::resimleri_sakla(const std::vector<std::string>& idler) const
{
    const std::set<std::string> aranan(idler.begin(), idler.end());
    std::vector<SaklananResim> sonuc;
    _ayir_thumb.her_biri([&](const KucukResimAnahtari& a, const QPixmap& p) {
        if (aranan.count(a.id))
            sonuc.push_back({a, p, _ayir_thumb_bayt(p)});
    });
    return sonuc;
}

void AyirSayfasi::gecmise_yaz(std::vector<std::string> dokunulan, bool resimlerle, SayfaHavuzu havuz)
{
    std::vector<SaklananResim> resimler = resimlerle ? resimleri_sakla(dokunulan) : std::vector<SaklananResim>{};
    gecmise_yaz_adim({std::move(havuz), std::move(dokunulan), _ayir_onizleme_id, std::move(resimler)});
}

void AyirSayfasi::gecmise_yaz_adim(GecmisAdimi adim)
{
    _ayir_gecmis.yaz(std::move(adim));
    gecmis_bildirimini_kaldir();
}

void AyirSayfasi::gecmis_bildirimini_kaldir()
{
    const QString durum = _ayir_durum->text();
    if (durum == GERI_ALINDI || durum == YINELENDI)
        _ayir_durum->clear();
}

void AyirSayfasi::gecmise_yaz(std::vector<std::string> dokunulan, bool resimlerle)
{
    gecmise_yaz(std::move(dokunulan), resimlerle, _ayir_verileri);
}

void AyirSayfasi::pencerede_donen_gecmise(const std::string& vid)
{
    // The window turned the record before telling: the step gets it as it was,
    // with the thumbnails of that turn, which are still in the cache.
    SayfaHavuzu onceki = _ayir_verileri;
    if (const std::optional<int> i = veri_bul(onceki, vid))
        onceki[static_cast<std::size_t>(*i)].rotation = (onceki[static_cast<std::size_t>(*i)].rotation + 270) % 360;
    gecmise_yaz({vid}, true, std::move(onceki));
}

GecmisAdimi AyirSayfasi::gecmise_don(GecmisAdimi adim)
{
    std::map<std::string, int> donecek;   // id -> rotation in the step
    for (const SayfaKaydi& r : adim.havuz)
        donecek.emplace(r.id, r.rotation);

    // The pages whose thumbnails no longer fit: gone in the step, or turned otherwise.
    std::vector<std::string> degisen;
    for (const std::string& vid : adim.dokunulan)
        if (const auto [i, veri] = _ayir_veri_bul(vid); veri)
            if (const auto it = donecek.find(vid); it == donecek.end() || it->second != veri->rotation)
                degisen.push_back(vid);
    GecmisAdimi simdiki{_ayir_verileri, adim.dokunulan, _ayir_onizleme_id, resimleri_sakla(degisen)};
    // Redoing an emptying moves the whole cache into the step, as emptying did.
    simdiki.bosaltma = adim.havuz.empty() && !_ayir_verileri.empty();
    for (const std::string& vid : degisen)
        _ayir_thumb_at(vid);

    _ayir_verileri = std::move(adim.havuz);
    for (SaklananResim& r : adim.resimler)
        if (!_ayir_thumb.iceriyor(r.anahtar))
            _ayir_thumb.koy(r.anahtar, std::move(r.resim), r.bayt);

    _ayir_secili.clear();
    for (const std::string& vid : adim.dokunulan)
        if (donecek.count(vid))
            _ayir_secili.insert(vid);
    _ayir_capa.reset();

    // The page previewed then, else the one previewed now, if it is in the pool.
    std::optional<std::string> onizlenecek;
    for (const auto& aday : {adim.onizleme_id, _ayir_onizleme_id})
        if (!onizlenecek && aday && donecek.count(*aday))
            onizlenecek = aday;
    const bool yeniden = onizlenecek && (onizlenecek != _ayir_onizleme_id ||
                                         std::find(degisen.begin(), degisen.end(), *onizlenecek) != degisen.end());
    if (!onizlenecek && _ayir_onizleme_id)
        onizlemeyi_bosalt();
    if (onizlenecek && onizlenecek != _ayir_onizleme_id)
        _ayir_onizleme_hedef = true;
    _ayir_onizleme_id = onizlenecek;

    _ayir_ciz(true);
    _ayir_onbellek_kirp();
    if (yeniden)
        if (const auto [i, veri] = _ayir_veri_bul(*onizlenecek); veri)
            _onizleme_baslat(*veri);
    if (_ayir_buyuk)
        _ayir_buyuk->_yenile();
    return simdiki;
}

void AyirSayfasi::_ayir_geri_al()
{
    if (_ayir_gecmis.geri_al([this](GecmisAdimi a) { return gecmise_don(std::move(a)); }))
        durum_bildir(GERI_ALINDI);
}

void AyirSayfasi::_ayir_yinele()
{
    if (_ayir_gecmis.yinele([this](GecmisAdimi a) { return gecmise_don(std::move(a)); }))
        durum_bildir(YINELENDI);
}

} // namespace nurvela
