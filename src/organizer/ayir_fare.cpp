// The left mouse button on the pool canvas: a click selects (Ctrl toggles, Shift
// takes a range from the anchor) and previews after a short delay; a drag from a
// page moves the selection to the gap under the pointer; a drag from empty space
// draws a lasso; a double click opens the preview window. Near the top or bottom
// edge a drag or lasso scrolls the view on its own.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "organizer/ayir_tuvali.hpp"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPen>
#include <QScrollBar>

#include <cmath>

namespace nurvela {

namespace {

// Above every cell, also those a scroll step creates after them.
constexpr double SURUKLEME_KATMANI = 1;

QPointF tuvalde(const AyirTuvali* tuval, const QMouseEvent* olay)
{
    return tuval->mapToScene(olay->position().toPoint());
}

} // namespace

void AyirSayfasi::_ayir_bas(QMouseEvent* olay)
{
    _ayir_tuval->setFocus(Qt::MouseFocusReason);
    const QPointF p = tuvalde(_ayir_tuval, olay);
    const std::optional<int> idx = _ayir_indeks_bul(p.x(), p.y());
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    const bool shift = olay->modifiers() & Qt::ShiftModifier;
    _ayir_surukle = SurukleKaydi{.x = p.x(), .y = p.y(), .idx = idx, .kement = !idx, .ekle = ctrl || shift};
    // The keyboard goes on from the page clicked; its mark waits for the next key.
    odak_gorunur_ = false;
    if (idx)
        _ayir_odak_id = _ayir_verileri[static_cast<std::size_t>(*idx)].id;
    odak_ciz();
    if (!idx) {
        if (!ctrl && !shift)
            _ayir_secim_temizle();
        return;
    }
    const int i = *idx;
    const std::string& vid = _ayir_verileri[static_cast<std::size_t>(i)].id;
    if (ctrl) {
        if (!_ayir_secili.erase(vid))
            _ayir_secili.insert(vid);
        _ayir_capa = i;
        _ayir_stiller_tazele();
    } else if (shift && _ayir_capa) {
        const int a = std::min(*_ayir_capa, i);
        const int z = std::min(std::max(*_ayir_capa, i), static_cast<int>(_ayir_verileri.size()) - 1);
        _ayir_secili.clear();
        for (int j = a; j <= z; ++j)
            _ayir_secili.insert(_ayir_verileri[static_cast<std::size_t>(j)].id);
        _ayir_stiller_tazele();
    } else if (!_ayir_secili.count(vid)) {
        _ayir_secili = {vid};
        _ayir_capa = i;
        _ayir_stiller_tazele();
    }
    // A page already selected stays so until the release: a drag carries the
    // whole selection, a click narrows it.
    _ayir_onizleme_gecikmeli(i);
}

void AyirSayfasi::_ayir_hareket(QMouseEvent* olay)
{
    if (!_ayir_surukle)
        return;
    SurukleKaydi& k = *_ayir_surukle;
    const QPointF p = tuvalde(_ayir_tuval, olay);
    if (!k.aktif) {
        if (std::abs(p.x() - k.x) < SURUKLE_ESIGI && std::abs(p.y() - k.y) < SURUKLE_ESIGI)
            return;
        k.aktif = true;
        _ayir_onizleme_iptal();
        QGraphicsScene* sahne = _ayir_tuval->scene();
        const QColor renk(QLatin1String(RENK.ayir));
        if (k.kement) {
            QPen kalem(renk, 1);
            kalem.setDashPattern({3, 2});
            _ayir_kement_id = sahne->addRect(QRectF(), kalem, Qt::NoBrush);
            _ayir_kement_id->setZValue(SURUKLEME_KATMANI);
        } else {
            _ayir_cizgi_id = sahne->addLine(QLineF(), QPen(renk, 3));
            _ayir_cizgi_id->setZValue(SURUKLEME_KATMANI);
            _ayir_tuval->viewport()->setCursor(Qt::PointingHandCursor);
        }
    }
    if (k.kement) {
        if (_ayir_kement_id)
            _ayir_kement_id->setRect(QRectF(QPointF(k.x, k.y), p).normalized());
    } else {
        k.gap = _ayir_arasi_bul(p.x(), p.y());
        const AraCizgisi c = _ayir_cizgi_konum(*k.gap);
        if (_ayir_cizgi_id)
            _ayir_cizgi_id->setLine(c.x, c.y1, c.x, c.y2);
    }
    _ayir_otokaydir(olay->position().y());
}

void AyirSayfasi::_ayir_birak(QMouseEvent*)
{
    const std::optional<SurukleKaydi> k = std::exchange(_ayir_surukle, std::nullopt);
    _ayir_kaydir_yon = 0;   // the pending step, if any, is the last
    _ayir_tuval->viewport()->unsetCursor();
    delete _ayir_cizgi_id;
    _ayir_cizgi_id = nullptr;
    std::optional<QRectF> kement;
    if (_ayir_kement_id) {
        kement = _ayir_kement_id->rect();
        delete _ayir_kement_id;
        _ayir_kement_id = nullptr;
    }
    if (!k)
        return;
    if (!k->aktif) {
        // A click on one page of several selected ones narrows the selection to it,
        // unless the page went meanwhile (deleted from the keyboard with the button held).
        const int n = static_cast<int>(_ayir_verileri.size());
        if (k->idx && *k->idx < n && !k->ekle && _ayir_secili.size() > 1) {
            _ayir_secili = {_ayir_verileri[static_cast<std::size_t>(*k->idx)].id};
            _ayir_capa = k->idx;
            _ayir_stiller_tazele();
        }
        return;
    }
    if (kement)
        _ayir_kement_uygula(kement->left(), kement->top(), kement->right(), kement->bottom(), k->ekle);
    else if (k->gap)
        _ayir_tasi({.hedef_gap = *k->gap});   // next to the block it changes nothing
}

void AyirSayfasi::_ayir_otokaydir(double ekran_y)
{
    const int h = _ayir_tuval->viewport()->height();
    _ayir_kaydir_yon = ekran_y < OTOKAYDIRMA_KUSAGI ? -1 : ekran_y > h - OTOKAYDIRMA_KUSAGI ? 1 : 0;
    if (_ayir_kaydir_yon != 0 && !_ayir_kaydir_after.isActive())
        _ayir_kaydir_adim();
}

void AyirSayfasi::_ayir_kaydir_adim()
{
    _ayir_kaydir_after.stop();
    if (!_ayir_surukle || _ayir_kaydir_yon == 0)
        return;
    QScrollBar* ic = _ayir_tuval->verticalScrollBar();
    ic->setValue(ic->value() + _ayir_kaydir_yon * OTOKAYDIRMA_BIRIMI * AYIR_KAYDIRMA);
    // At once, not debounced: new rows appear while the user drags.
    _ayir_ciz();
    _ayir_kaydir_after.start(OTOKAYDIRMA_MS);
}

void AyirSayfasi::_ayir_kement_uygula(double x1, double y1, double x2, double y2, bool ekle)
{
    if (!ekle)
        _ayir_secili.clear();
    // Every page, drawn or not: the grid's arithmetic, not the canvas items.
    Izgara g = izgara_;
    g.n = static_cast<int>(_ayir_verileri.size());
    for (int i : kement_konumlari(g, x1, y1, x2, y2))
        _ayir_secili.insert(_ayir_verileri[static_cast<std::size_t>(i)].id);
    _ayir_stiller_tazele();
}

void AyirSayfasi::_ayir_cift_tik(QMouseEvent* olay)
{
    _ayir_onizleme_iptal();
    const QPointF p = tuvalde(_ayir_tuval, olay);
    if (const std::optional<int> idx = _ayir_indeks_bul(p.x(), p.y())) {
        _ayir_onizle(*idx);
        _ayir_buyut(*idx);
    }
}

} // namespace nurvela
