#pragma once
// OnizlemePenceresi: one page of the pool, large, in a window of its own beside
// the main window (above it, never blocking it): previous and next page, zoom,
// a quarter turn, panning by dragging. It shows the pool's own record list, not
// a copy, so moves, turns and deletions made in the main window are seen at its
// next move or refresh; an empty pool closes it.

#include "organizer/kucuk_resim_servisi.hpp"
#include "organizer/sayfa_kaydi.hpp"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QGraphicsPixmapItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nurvela {

struct RenkPaleti;

class OnizlemePenceresi : public QWidget {
public:
    static constexpr double ZOOM_MIN = 0.4;
    static constexpr double ZOOM_MAKS = 4.0;

    // Builds and shows the window on page `indeks` of `veriler`, which must outlive
    // it. `dondur_cb` is told the id of a page the window turned. The window deletes
    // itself when closed.
    OnizlemePenceresi(QWidget* ana, std::shared_ptr<KucukResimServisi> servis, SayfaHavuzu& veriler, int indeks,
                      std::function<void(const std::string&)> dondur_cb = {}, const RenkPaleti* renk = nullptr);

    void _git(int delta);
    // 0 back to 1.0; positive ×1.25, negative ×0.8, within ZOOM_MIN .. ZOOM_MAKS.
    void _yakinlas(int yon);
    void _teker(QWheelEvent* olay);
    void _dondur();
    // The shown record, its position clamped into the list; none (and the window
    // closes) when the list is empty.
    SayfaKaydi* _gecerli_veri();
    void _yenile();
    void _bas(const RenderAnahtari& anahtar, const QImage& gorsel);

    std::shared_ptr<KucukResimServisi> _servis;
    SayfaHavuzu& _veriler;
    int _idx = 0;
    std::function<void(const std::string&)> _dondur_cb;
    double _zoom = 1.0;
    long long _istek = 0;
    std::optional<QPixmap> _img_ref;
    QGraphicsPixmapItem* _img_id = nullptr;
    QLabel* _baslik = nullptr;
    QLineEdit* _sayfa_no = nullptr;   // the page shown; a typed number and Enter go there
    QLabel* _zoom_lbl = nullptr;      // the zoom in per cent: "%125"
    // Goes to the page typed in _sayfa_no.
    void numaraya_git();
    QGraphicsView* _tuval = nullptr;

private:
    QWidget* ust_cubuk_yap(const QString& vurgu);
    void kisayol(QKeySequence tus, std::function<void()> is);
};

} // namespace nurvela
