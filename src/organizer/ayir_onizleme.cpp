// The preview pane beside the pool and the preview window: both number their
// requests to the render service and show only the answer to the newest one, so
// late or out-of-order answers never reach the screen. A click previews its page
// 180 ms later, which lets a double click open the window without rendering the
// page twice.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "organizer/onizleme_penceresi.hpp"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace nurvela {

namespace {

constexpr int ONIZLEME_GECIKMESI_MS = 180;   // a click's preview waits for a possible double click
constexpr int TAZELEME_GECIKMESI_MS = 80;    // after showing the pane, for the layout to settle
constexpr int ONIZLEME_BOYUT_GECIKMESI_MS = 150;   // after the pane's last size change

QImage oran_ver(QImage gorsel, double oran)
{
    if (!gorsel.isNull())
        gorsel.setDevicePixelRatio(oran);
    return gorsel;
}

} // namespace

void AyirSayfasi::_onizleme_duzen_uygula()
{
    // The two columns follow the weights only, whatever the pane shows: it ignores
    // its content's size and keeps its minimum. The pool's column keeps the width
    // of its tool bar, so on a narrow window the pane gives way, not the buttons.
    if (_onizleme_acik) {
        ayir_f_->addWidget(_ayir_sag, 0, 1);
        _ayir_sag->show();
        _ayir_sag->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        ayir_f_->setColumnStretch(0, 3);
        ayir_f_->setColumnStretch(1, 2);
        ayir_f_->setColumnMinimumWidth(1, ONIZLEME_MIN_PX);
    } else {
        ayir_f_->removeWidget(_ayir_sag);
        _ayir_sag->hide();
        ayir_f_->setColumnStretch(0, 1);
        ayir_f_->setColumnStretch(1, 0);
        ayir_f_->setColumnMinimumWidth(1, 0);
    }
    _onizleme_kutu_boyutla();
    _ayir_ciz_gecikmeli(60);
}

void AyirSayfasi::_onizleme_kutu_boyutla()
{
    // The layout sizes the box with the panel; the page shown is rendered again
    // for the new size once the resizing has paused.
    if (_onizleme_acik && _ayir_onizleme_id)
        onizleme_boyut_after_.start(ONIZLEME_BOYUT_GECIKMESI_MS);
}

void AyirSayfasi::_onizleme_gizle_goster()
{
    _onizleme_acik = !_onizleme_acik;
    kabuk_.ayarlar()._ayar_yaz("onizleme_acik", _onizleme_acik);
    _onizleme_btn->setText(_onizleme_acik ? QStringLiteral("👁 Önizleme") : QStringLiteral("👁 Önizleme (kapalı)"));
    _onizleme_duzen_uygula();
    if (_onizleme_acik)
        _onizlemeyi_tazele();
}

void AyirSayfasi::onizlemeyi_boyuta_uydur()
{
    if (!_onizleme_acik || !_ayir_onizleme_id || _onizleme_kutu->size() == onizleme_kutusu_)
        return;
    if (const auto [idx, veri] = _ayir_veri_bul(*_ayir_onizleme_id); veri)
        _onizleme_baslat(*veri);
}

void AyirSayfasi::_onizlemeyi_tazele()
{
    if (!_onizleme_acik || !_ayir_onizleme_id)
        return;
    QTimer::singleShot(TAZELEME_GECIKMESI_MS, this, [this, vid = *_ayir_onizleme_id] {
        // Looked up when it runs: the page may have moved or gone meanwhile.
        if (const auto [idx, veri] = _ayir_veri_bul(vid); veri)
            _onizleme_baslat(*veri);
    });
}

void AyirSayfasi::_ayir_onizleme_iptal()
{
    _ayir_onizleme_after.stop();
}

void AyirSayfasi::_ayir_onizleme_gecikmeli(int idx)
{
    _ayir_onizleme_iptal();
    onizleme_sirasi_ = idx;
    _ayir_onizleme_after.start(ONIZLEME_GECIKMESI_MS);
}

void AyirSayfasi::_ayir_onizle(std::optional<int> idx)
{
    _ayir_onizleme_after.stop();
    if (!idx || *idx < 0 || *idx >= static_cast<int>(_ayir_verileri.size()))
        return;
    const SayfaKaydi& veri = _ayir_verileri[static_cast<std::size_t>(*idx)];
    if (veri.id != _ayir_onizleme_id || !_ayir_onizleme_hedef) {
        _ayir_onizleme_id = veri.id;
        _ayir_onizleme_hedef = true;
        _ayir_stiller_tazele();
    }
    _onizleme_baslat(veri);
}

void AyirSayfasi::_onizleme_baslat(const SayfaKaydi& veri)
{
    // Counted first, also while the pane is hidden: any answer on its way is stale now.
    const long long sayac = ++_ayir_onizleme_istek;
    if (!_onizleme_acik)
        return;
    // The box as the layout gave it, whatever its size: a larger image would be cut
    // off at the box's edges.
    const int gw = std::max(16, _onizleme_kutu->width() - 12);
    const int gh = std::max(16, _onizleme_kutu->height() - 12);
    onizleme_kutusu_ = _onizleme_kutu->size();
    // Rendered in device pixels and shown at the box's logical size: sharp on a
    // high-density screen.
    const double oran = piksel_orani();
    _servis->istek(OnizlemeAnahtari{OnizlemeAnahtari::Yer::yan, sayac}, veri.path, veri.page_index, veri.rotation,
                   static_cast<int>(gw * oran), static_cast<int>(gh * oran),
                   [sayfa = QPointer<AyirSayfasi>(this), oran](const RenderAnahtari& a, const QImage& gorsel) {
                       if (sayfa)
                           sayfa->_onizleme_bas(a, oran_ver(gorsel, oran));
                   });
}

void AyirSayfasi::_onizleme_bas(const RenderAnahtari& anahtar, const QImage& gorsel)
{
    const auto* a = std::get_if<OnizlemeAnahtari>(&anahtar);
    if (!a || a->yer != OnizlemeAnahtari::Yer::yan || a->sayac != _ayir_onizleme_istek)
        return;
    if (gorsel.isNull()) {
        _ayir_onizleme_img.reset();
        _ayir_onizleme_lbl->setPixmap(QPixmap());
        _ayir_onizleme_lbl->setText(QStringLiteral("Önizleme yüklenemedi."));
        return;
    }
    _ayir_onizleme_img = QPixmap::fromImage(gorsel);
    _ayir_onizleme_lbl->setText({});
    _ayir_onizleme_lbl->setPixmap(*_ayir_onizleme_img);
}

void AyirSayfasi::_ayir_buyut(std::optional<int> idx)
{
    if (_ayir_verileri.empty())
        return;
    if (!idx) {
        const std::optional<int> i = _ayir_onizleme_id ? veri_bul(_ayir_verileri, *_ayir_onizleme_id) : std::nullopt;
        idx = i.value_or(0);
    }
    if (_ayir_buyuk) {
        _ayir_buyuk->_idx = *idx;
        _ayir_buyuk->_yenile();
        _ayir_buyuk->raise();
        _ayir_buyuk->activateWindow();
        _ayir_buyuk->setFocus();
        return;
    }
    _ayir_buyuk = new OnizlemePenceresi(window(), _servis, _ayir_verileri, *idx,
                                        [this](const std::string& vid) { _ayir_buyukten_dondu(vid); }, &RENK);
}

void AyirSayfasi::_ayir_buyukten_dondu(const std::string& vid)
{
    pencerede_donen_gecmise(vid);
    _ayir_thumb_at(vid);
    _ayir_ciz(true);
    if (vid == _ayir_onizleme_id)
        if (const auto [idx, veri] = _ayir_veri_bul(vid); veri)
            _onizleme_baslat(*veri);
}

bool AyirSayfasi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _ayir_sag && olay->type() == QEvent::Resize)
        _onizleme_kutu_boyutla();
    else if (nesne == _ayir_onizleme_lbl && olay->type() == QEvent::MouseButtonDblClick)
        _ayir_buyut();
    return ModSayfasi::eventFilter(nesne, olay);
}

} // namespace nurvela
