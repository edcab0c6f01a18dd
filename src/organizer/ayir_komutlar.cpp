// The commands that change the pool other than loading and emptying it: select
// all, clear the selection, move the selection (to the start, the end, a gap or a
// typed position), rotate and delete. Each changes the pool in place, so that the
// preview window, which holds the same list, follows, and redraws every drawn cell.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/numaraya_tasi_penceresi.hpp"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace nurvela {

namespace {

const QString TASINACAK_YOK = QStringLiteral("Önce taşınacak sayfaları seçin");

std::vector<std::string> kimlikler(const std::vector<SayfaKaydi*>& kayitlar)
{
    std::vector<std::string> s;
    for (const SayfaKaydi* r : kayitlar)
        s.push_back(r->id);
    return s;
}

} // namespace

void AyirSayfasi::_ayir_tumunu_sec()
{
    if (_ayir_verileri.empty())
        return;
    for (const SayfaKaydi& r : _ayir_verileri)
        _ayir_secili.insert(r.id);
    gecmis_bildirimini_kaldir();
    _ayir_stiller_tazele();
}

void AyirSayfasi::_ayir_secim_temizle()
{
    if (_ayir_secili.empty())
        return;
    _ayir_secili.clear();
    _ayir_capa.reset();
    _ayir_stiller_tazele();
}

void AyirSayfasi::secimi_ve_hedefi_birak()
{
    gecmis_bildirimini_kaldir();
    _ayir_secim_temizle();
    if (_ayir_onizleme_hedef) {
        _ayir_onizleme_hedef = false;
        _ayir_stiller_tazele();
    }
}

void AyirSayfasi::_ayir_tasi(const TasimaHedefi& hedef)
{
    if (_ayir_secili.empty()) {
        kabuk_.toast(TASINACAK_YOK, RENK.uyari);
        return;
    }
    SayfaHavuzu yeni = tasinmis_havuz(_ayir_verileri, _ayir_secili, hedef);
    if (yeni != _ayir_verileri) {
        gecmise_yaz({_ayir_secili.begin(), _ayir_secili.end()}, false);
        // Assigned into the same vector: the preview window holds a reference to it.
        _ayir_verileri = std::move(yeni);
    }
    _ayir_capa.reset();
    _ayir_ciz(true);
    secimi_goster();
}

void AyirSayfasi::secimi_goster()
{
    std::optional<int> ilk, son;
    for (int i = 0; i < static_cast<int>(_ayir_verileri.size()); ++i)
        if (_ayir_secili.count(_ayir_verileri[static_cast<std::size_t>(i)].id)) {
            ilk = ilk.value_or(i);
            son = i;
        }
    if (ilk)
        gorunur_yap(*ilk, *son);
}

void AyirSayfasi::_ayir_numaraya_tasi_kisayol(QKeyEvent* olay)
{
    _ayir_numaraya_tasi_sor();
    if (olay)
        olay->accept();
}

void AyirSayfasi::_ayir_numaraya_tasi_sor(std::optional<int> idx)
{
    if (idx && *idx >= 0 && *idx < static_cast<int>(_ayir_verileri.size())) {
        const std::string& vid = _ayir_verileri[static_cast<std::size_t>(*idx)].id;
        if (!_ayir_secili.count(vid)) {
            _ayir_secili = {vid};
            _ayir_capa = idx;
            _ayir_stiller_tazele();
        }
    }
    const int n = static_cast<int>(_ayir_secili.size());
    if (n == 0) {
        kabuk_.toast(TASINACAK_YOK, RENK.uyari);
        return;
    }
    const int toplam = static_cast<int>(_ayir_verileri.size());
    new NumarayaTasiPenceresi(
        kabuk_.pencere(), n, toplam,
        [sayfa = QPointer<AyirSayfasi>(this), n](int v) {
            if (!sayfa)
                return;
            sayfa->_ayir_tasi({.hedef_no = v});
            // The block's first page, which stands before v when the block could
            // not go that far.
            const int bas = static_cast<int>(sayfa->_ayir_verileri.size()) - n;
            sayfa->_ayir_sirayi_goster(std::min(v - 1, bas));
            // The typed number, also where the block could not go that far.
            sayfa->kabuk_.toast(QStringLiteral("%1 sayfa %2. sıraya taşındı").arg(n).arg(v), RENK.basari);
        },
        [sayfa = QPointer<AyirSayfasi>(this)](const QString& uyari) {
            if (sayfa)
                sayfa->kabuk_.toast(uyari, RENK.uyari);
        });
}

void AyirSayfasi::_ayir_sirayi_goster(int idx)
{
    const int n = static_cast<int>(_ayir_verileri.size());
    if (n == 0)
        return;
    idx = std::clamp(idx, 0, n - 1);
    const int satir = idx / std::max(_ayir_sutun_sayisi, 1);
    const int h = _ayir_hucre.second;
    const double H = _ayir_tuval->scene()->sceneRect().height();
    if (H <= 0)
        return;
    // The row's top edge ends up 30 px below the view's top, where the view can go that far.
    const double kesir = std::max(0.0, (satir * (h + AYIR_BOSLUK) - 20) / H);
    _ayir_tuval->verticalScrollBar()->setValue(static_cast<int>(std::lround(kesir * H)));
    _ayir_ciz();
}

void AyirSayfasi::_ayir_dondur(std::optional<int> idx)
{
    const std::vector<SayfaKaydi*> hedef = _ayir_hedefler(idx);
    if (hedef.empty()) {
        kabuk_.toast(QStringLiteral("Önce döndürülecek sayfayı seçin"), RENK.uyari);
        return;
    }
    gecmise_yaz(kimlikler(hedef), true);
    bool onizlenen = false;
    for (SayfaKaydi* r : hedef) {
        r->rotation = ceyrek_dondur(r->rotation);
        _ayir_thumb_at(r->id);
        onizlenen |= r->id == _ayir_onizleme_id;
    }
    _ayir_ciz(true);
    if (onizlenen)
        if (const auto [i, veri] = _ayir_veri_bul(*_ayir_onizleme_id); veri)
            _onizleme_baslat(*veri);
}

void AyirSayfasi::_ayir_sil(std::optional<int> idx)
{
    const std::vector<SayfaKaydi*> hedef = _ayir_hedefler(idx);
    if (hedef.empty()) {
        kabuk_.toast(QStringLiteral("Önce silinecek sayfayı seçin"), RENK.uyari);
        return;
    }
    const std::vector<std::string> idler = kimlikler(hedef);
    gecmise_yaz(idler, true);
    const std::set<std::string> silinen(idler.begin(), idler.end());
    const int ilk_silinen = veri_bul(_ayir_verileri, idler.front()).value_or(0);
    const std::size_t sayi = sayfalari_cikar(_ayir_verileri, silinen);
    // The focus cell, if it went, goes to the page now where the first one was.
    if (_ayir_odak_id && silinen.count(*_ayir_odak_id)) {
        if (_ayir_verileri.empty())
            _ayir_odak_id.reset();
        else
            _ayir_odak_id = _ayir_verileri[static_cast<std::size_t>(
                                               std::min(ilk_silinen, static_cast<int>(_ayir_verileri.size()) - 1))]
                                .id;
    }
    for (const std::string& vid : idler) {
        _ayir_secili.erase(vid);
        _ayir_thumb_at(vid);
    }
    _ayir_capa.reset();
    if (_ayir_onizleme_id && silinen.count(*_ayir_onizleme_id))
        onizlemeyi_bosalt();
    _ayir_ciz(true);
    durum_bildir(QStringLiteral("🗑 %1 sayfa silindi · %2 kaldı").arg(sayi).arg(_ayir_verileri.size()));
}

void AyirSayfasi::durum_bildir(const QString& metin)
{
    renkli_yaz(_ayir_durum, metin, GRI40);
}

void AyirSayfasi::onizlemeyi_bosalt()
{
    _ayir_onizleme_id.reset();
    ++_ayir_onizleme_istek;   // a render on its way finds a newer count and is dropped
    _ayir_onizleme_img.reset();
    _ayir_onizleme_lbl->setPixmap(QPixmap());
    _ayir_onizleme_lbl->setText(QStringLiteral("Bir sayfaya tıklayın"));
}

} // namespace nurvela
