/*
 * Shows one page of a shared list, rendered to fit the window and the zoom, and lets the user
 * change page, zoom, turn and pan. Buttons, shortcuts, the number entry and Ctrl with the wheel
 * change the position, the zoom or the record's rotation, then call _yenile(), which writes the
 * labels and requests an image. The answer comes back through a callback to _bas(), which draws it
 * only if no newer request was made since. The list belongs to the caller and can change between
 * calls, so the position is clamped again before a record is read.
 */
#include "organizer/onizleme_penceresi.hpp"

#include "app/kisalan_etiket.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace nurvela {

namespace {

// The two factors cancel out, 1.25 × 0.8 = 1, so a step in and a step out restore the zoom unless
// a limit cut one short: from 3.5 a step in stops at 4.0, and the step out then gives 3.2.
constexpr double YAKINLASMA_ADIMI = 1.25;
constexpr double UZAKLASMA_ADIMI = 0.8;

// The drawing area: wheel (with Ctrl: zoom) and panning by dragging with the
// left button, one to one. Keys are the window's.
class OnizlemeTuvali : public QGraphicsView {
public:
    OnizlemeTuvali(QWidget* ust, OnizlemePenceresi& pencere) : QGraphicsView(ust), pencere_(pencere)
    {
        setScene(new QGraphicsScene(this));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setBackgroundBrush(QColor(QStringLiteral("#DDE4EC")));
        // Bars that are always there keep the viewport size independent of the image. If they came
        // and went, the size _yenile() asks for would change with the page shown.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Centring a small page is left to _bas(), which makes the scene at least as large as the
        // viewport.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        viewport()->setCursor(Qt::SizeAllCursor);
    }

protected:
    void wheelEvent(QWheelEvent* olay) override
    {
        // One event is one step, however far the wheel turned.
        if (olay->modifiers() & Qt::ControlModifier)
            pencere_._yakinlas(olay->angleDelta().y() > 0 ? 1 : -1);
        else
            pencere_._teker(olay);
        olay->accept();
    }

    void mousePressEvent(QMouseEvent* olay) override
    {
        if (olay->button() == Qt::LeftButton)
            tutulan_ = olay->position().toPoint();
        olay->accept();
    }

    void mouseMoveEvent(QMouseEvent* olay) override
    {
        // A drag that did not start with a press on the canvas has no held point and moves
        // nothing.
        if (!(olay->buttons() & Qt::LeftButton) || !tutulan_)
            return;
        const QPoint simdi = olay->position().toPoint();
        const QPoint fark = simdi - *tutulan_;
        // The held point follows the pointer, so the next difference covers only the newest
        // movement; otherwise earlier distances would be added again.
        tutulan_ = simdi;
        // Subtracting makes the page follow the hand: 10 pixels to the right lower the bar's value
        // by 10. The bar itself stops at its ends.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - fark.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - fark.y());
        olay->accept();
    }

    void mouseReleaseEvent(QMouseEvent* olay) override
    {
        if (olay->button() == Qt::LeftButton)
            tutulan_.reset();
        olay->accept();
    }

private:
    OnizlemePenceresi& pencere_;
    // Set from a left press on the canvas until its release, in viewport coordinates.
    std::optional<QPoint> tutulan_;
};

QPushButton* dugme(const QString& metin, QSize boyut, const QString& renk, QWidget* ust,
                   const QString& ek_stil = {})
{
    auto* d = new QPushButton(metin, ust);
    d->setFixedSize(boyut);
    d->setFocusPolicy(Qt::NoFocus);   // the keys stay the window's
    d->setCursor(Qt::PointingHandCursor);
    // `ek_stil` comes last, so its rules win over equally specific ones in the common style.
    d->setStyleSheet(dolgulu_dugme_stili(renk, 8) + ek_stil);
    return d;
}

} // namespace

// `indeks` is stored unchecked and no image is requested yet: the delayed _yenile() brings the
// position into range and makes the first request.
OnizlemePenceresi::OnizlemePenceresi(QWidget* ana, std::shared_ptr<KucukResimServisi> servis, SayfaHavuzu& veriler,
                                     int indeks, std::function<void(const std::string&)> dondur_cb,
                                     const RenkPaleti* renk)
    : QWidget(ana, Qt::Window),
      _servis(std::move(servis)),
      _veriler(veriler),
      _idx(indeks),
      _dondur_cb(std::move(dondur_cb))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sayfa Önizleme"));
    const QString vurgu = QLatin1String(renk ? renk->ayir : "#2980b9");

    // Without a parent the window's own screen is used.
    const QScreen* ekran = ana && ana->screen() ? ana->screen() : screen();
    const QRect e = ekran->geometry();
    const int w = static_cast<int>(e.width() * 0.9);
    const int h = static_cast<int>(e.height() * 0.9);
    resize(w, h);
    // Centred, then raised by 20: on a 1920 × 1080 screen the window is 1728 × 972 and sits 96
    // from the left and 54 - 20 = 34 from the top.
    move(e.x() + (e.width() - w) / 2, e.y() + (e.height() - h) / 2 - 20);
    zemin_boya(this, QStringLiteral("#F0F4F8"));

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(ust_cubuk_yap(vurgu));
    auto* govde = new QWidget(this);
    auto* gd = new QVBoxLayout(govde);
    gd->setContentsMargins(10, 10, 10, 10);
    _tuval = new OnizlemeTuvali(govde, *this);
    gd->addWidget(_tuval);
    duzen->addWidget(govde, 1);

    kisayol(QKeySequence(Qt::Key_Left), [this] { _git(-1); });
    kisayol(QKeySequence(Qt::Key_PageUp), [this] { _git(-1); });
    kisayol(QKeySequence(Qt::Key_Right), [this] { _git(1); });
    kisayol(QKeySequence(Qt::Key_PageDown), [this] { _git(1); });
    // A step as long as the list overshoots from any page, and _git() clamps it: with 10 pages at
    // index 3, Home gives -7 and so 0, End gives 13 and so 9.
    kisayol(QKeySequence(Qt::Key_Home), [this] { _git(-static_cast<int>(_veriler.size())); });
    kisayol(QKeySequence(Qt::Key_End), [this] { _git(static_cast<int>(_veriler.size())); });
    kisayol(QKeySequence(Qt::Key_Escape), [this] { close(); });
    kisayol(QKeySequence(Qt::Key_Plus), [this] { _yakinlas(1); });
    kisayol(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), [this] { _yakinlas(1); });
    kisayol(QKeySequence(Qt::Key_Minus), [this] { _yakinlas(-1); });
    kisayol(QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), [this] { _yakinlas(-1); });

    show();
    // By then the canvas has its real size.
    QTimer::singleShot(60, this, [this] { _yenile(); });
    // Both timers have the window as context, so neither fires once it is deleted.
    QTimer::singleShot(120, this, [this] {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    });
}

// Has to run before the first _yenile(), which writes to the title, the number entry and the zoom
// label made here without checking them for null.
QWidget* OnizlemePenceresi::ust_cubuk_yap(const QString& vurgu)
{
    auto* cubuk = new QWidget(this);
    cubuk->setFixedHeight(48);
    beyaz_zemin(cubuk);
    auto* satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(0, 8, 0, 8);
    satir->setSpacing(0);

    const QSize kare(40, 32);
    const QString ok_yazisi = QStringLiteral(" QPushButton { font-size: 14px; font-weight: bold; }");
    auto* geri = dugme(QStringLiteral("◀"), kare, vurgu, cubuk, ok_yazisi);
    auto* ileri = dugme(QStringLiteral("▶"), kare, vurgu, cubuk, ok_yazisi);
    connect(geri, &QPushButton::clicked, this, [this] { _git(-1); });
    connect(ileri, &QPushButton::clicked, this, [this] { _git(1); });
    satir->addSpacing(12);
    satir->addWidget(geri);
    satir->addSpacing(4 + 4);
    satir->addWidget(ileri);
    satir->addSpacing(4 + 12);

    // The page number to go to: typed, then Enter.
    _sayfa_no = new QLineEdit(cubuk);
    _sayfa_no->setFixedSize(56, 32);
    _sayfa_no->setAlignment(Qt::AlignCenter);
    _sayfa_no->setFont(yazi_tipi(13, true));
    _sayfa_no->setToolTip(QStringLiteral("Sayfa numarasını yazıp Enter'a basın"));
    _sayfa_no->setFocusPolicy(Qt::ClickFocus);   // the window keeps the keys until it is clicked
    _sayfa_no->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #CBD5E0; border-radius: 6px;"
                                            " background: white; color: #2C3E50; }"
                                            " QLineEdit:focus { border: 2px solid %1; }")
                                 .arg(vurgu));
    connect(_sayfa_no, &QLineEdit::returnPressed, this, [this] { numaraya_git(); });
    satir->addWidget(_sayfa_no);
    satir->addSpacing(4);

    // Carries a file name: a long one is cut with "…" (whole in the tooltip) rather
    // than widening the window past the screen.
    _baslik = new KisalanEtiket({}, cubuk);
    _baslik->setFont(yazi_tipi(13, true));
    _baslik->setStyleSheet(yazi_rengi("#2C3E50"));
    satir->addWidget(_baslik, 1);
    satir->addSpacing(16);

    const QString gri = QLatin1String(RENK.notr);
    _zoom_lbl = new QLabel(cubuk);
    _zoom_lbl->setFont(yazi_tipi(13, true));
    _zoom_lbl->setStyleSheet(yazi_rengi(u"#2C3E50"));
    _zoom_lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for three digits is reserved, so the buttons beside the label do not shift when the
    // zoom goes from %80 to %100.
    _zoom_lbl->setMinimumWidth(_zoom_lbl->fontMetrics().horizontalAdvance(QStringLiteral("%888")) + 4);
    satir->addWidget(_zoom_lbl);
    satir->addSpacing(4);
    auto* buyut = dugme(QStringLiteral("+"), kare, gri, cubuk);
    auto* kucult = dugme(QStringLiteral("−"), kare, gri, cubuk);
    auto* sifirla = dugme(QStringLiteral("⤢"), kare, gri, cubuk);
    auto* dondur = dugme(QStringLiteral("🔄 Döndür"), QSize(90, 32), vurgu, cubuk);
    auto* kapat = dugme(QStringLiteral("✕ Kapat"), QSize(80, 32), QLatin1String(RENK.tehlike), cubuk,
                        QStringLiteral(" QPushButton:hover { background: #922B21; }"));
    connect(buyut, &QPushButton::clicked, this, [this] { _yakinlas(1); });
    connect(kucult, &QPushButton::clicked, this, [this] { _yakinlas(-1); });
    connect(sifirla, &QPushButton::clicked, this, [this] { _yakinlas(0); });
    connect(dondur, &QPushButton::clicked, this, [this] { _dondur(); });
    connect(kapat, &QPushButton::clicked, this, [this] { close(); });
    for (QPushButton* d : {buyut, kucult, sifirla, dondur}) {
        satir->addSpacing(4);
        satir->addWidget(d);
        satir->addSpacing(4);
    }
    satir->addSpacing(12);
    satir->addWidget(kapat);
    satir->addSpacing(12);
    return cubuk;
}

void OnizlemePenceresi::kisayol(QKeySequence tus, std::function<void()> is)
{
    auto* k = new QShortcut(tus, this);
    // Works whichever child has the focus, except that a focused QLineEdit first claims the keys
    // it edits with, such as Left and Home.
    k->setContext(Qt::WindowShortcut);
    connect(k, &QShortcut::activated, this, std::move(is));
}

void OnizlemePenceresi::_git(int delta)
{
    if (_veriler.empty()) {
        close();
        return;
    }
    // At either end the index stays put, but the page is still requested again, which also picks
    // up changes made to the record elsewhere.
    _idx = std::clamp(_idx + delta, 0, static_cast<int>(_veriler.size()) - 1);
    _yenile();
}

void OnizlemePenceresi::numaraya_git()
{
    bool tamam = false;
    // An empty entry, letters or a value too large for an int leave `tamam` false, and the current
    // page number is put back.
    const int no = _sayfa_no->text().trimmed().toInt(&tamam);
    // The keys are the window's again; a number out of range goes to the nearest end.
    setFocus(Qt::OtherFocusReason);
    if (!tamam || _veriler.empty()) {
        _sayfa_no->setText(QString::number(_idx + 1));
        return;
    }
    // Turned into a relative step so that _git() does the move: with 10 pages at index 3, a typed
    // 25 becomes 9 - 3 = 6. The focus has left the entry by now, so _yenile() can replace the
    // typed text with the page reached.
    _git(std::clamp(no - 1, 0, static_cast<int>(_veriler.size()) - 1) - _idx);
}

void OnizlemePenceresi::_yakinlas(int yon)
{
    if (yon == 0)
        _zoom = 1.0;
    else
        _zoom = std::clamp(_zoom * (yon > 0 ? YAKINLASMA_ADIMI : UZAKLASMA_ADIMI), ZOOM_MIN, ZOOM_MAKS);
    // The canvas is not scaled here: the old image stays until one rendered for the new zoom
    // arrives.
    _yenile();
}

void OnizlemePenceresi::_teker(QWheelEvent* olay)
{
    // One unit is a tenth of the visible height.
    QScrollBar* dikey = _tuval->verticalScrollBar();
    // A viewport 850 high scrolls by 85; the lower limit of 1 keeps a very low one scrolling at
    // all.
    const int birim = std::max(1, _tuval->viewport()->height() / 10);
    dikey->setValue(dikey->value() + (olay->angleDelta().y() > 0 ? -birim : birim));
}

void OnizlemePenceresi::_dondur()
{
    // The quarter turn below wraps round: from 270 it gives 360 % 360 = 0.
    SayfaKaydi* veri = _gecerli_veri();
    if (!veri)
        return;
    // The pool's own record: the grid, the pane and a later save all see the turn.
    veri->rotation = (veri->rotation + 90) % 360;
    // Told after the record has changed, so the callback can read the new rotation from it.
    // _yenile() then looks the record up afresh instead of relying on `veri`.
    if (_dondur_cb)
        _dondur_cb(veri->id);
    _yenile();
}

// The pointer leads into the shared list itself: use it at once and do not keep it across a change
// of the list.
SayfaKaydi* OnizlemePenceresi::_gecerli_veri()
{
    if (_veriler.empty()) {
        close();
        return nullptr;
    }
    _idx = std::clamp(_idx, 0, static_cast<int>(_veriler.size()) - 1);
    return &_veriler[static_cast<std::size_t>(_idx)];
}

void OnizlemePenceresi::_yenile()
{
    const SayfaKaydi* veri = _gecerli_veri();
    // The check for visibility also stops a timer or callback from requesting images for a window
    // that has been closed but not yet deleted.
    if (!veri || !isVisible())
        return;
    // The file name goes in last, so a "%1" inside it is not taken for a place to fill by a later
    // arg().
    _baslik->setText(QStringLiteral("%1 / %2   ·   %3")
                         .arg(_idx + 1)
                         .arg(_veriler.size())
                         .arg(QString::fromStdString(veri->dosya_adi)));
    // A number being typed is not overwritten by a refresh.
    if (!_sayfa_no->hasFocus())
        _sayfa_no->setText(QString::number(_idx + 1));
    // The Turkish way: the sign before the number.
    _zoom_lbl->setText(QStringLiteral("%") + QString::number(std::lround(_zoom * 100)));
    // The lower limit gives a usable image even while the canvas is very small.
    const int gw = std::max(300, _tuval->viewport()->width());
    const int gh = std::max(300, _tuval->viewport()->height());
    // Answers to earlier requests carry a lower number from here on, and _bas() drops them, so a
    // slow rendering cannot replace a newer page.
    const long long sayac = ++_istek;
    // Rendered in device pixels and shown at its logical size: sharp on a
    // high-density screen.
    const double oran = devicePixelRatioF();
    // A viewport of 1000 × 800 at zoom 1.25 and a pixel ratio of 2 asks for 2500 × 2000. The
    // callback holds a QPointer because the service is shared and can outlive the window.
    _servis->istek(OnizlemeAnahtari{OnizlemeAnahtari::Yer::pencere, sayac}, veri->path, veri->page_index,
                   veri->rotation, static_cast<int>(gw * _zoom * oran), static_cast<int>(gh * _zoom * oran),
                   [pencere = QPointer<OnizlemePenceresi>(this), oran](const RenderAnahtari& a, QImage gorsel) {
                       if (!pencere)
                           return;   // closed meanwhile
                       // The ratio is the one used for the request, so the logical size stays
                       // right even if the window has moved to another screen meanwhile.
                       if (!gorsel.isNull())
                           gorsel.setDevicePixelRatio(oran);
                       pencere->_bas(a, gorsel);
                   });
}

void OnizlemePenceresi::_bas(const RenderAnahtari& anahtar, const QImage& gorsel)
{
    const auto* a = std::get_if<OnizlemeAnahtari>(&anahtar);
    // The surface is compared as well as the number, since the side pane's keys have the same type
    // and may carry an equal count.
    if (!a || a->yer != OnizlemeAnahtari::Yer::pencere || a->sayac != _istek || !isVisible())
        return;
    if (gorsel.isNull())
        return;   // the failure is in the error log; the last image stays
    // The point of the page in the middle of the view stays there through a zoom
    // step or a page turn: a reader zooming into a corner keeps looking at it.
    const QRectF eski = _tuval->sceneRect();
    // Has to be read before the scene and the image change below, as it describes the old view.
    const QPointF orta = _tuval->mapToScene(_tuval->viewport()->rect().center());
    // Kept as a fraction so that it carries over to another size: 750 in a scene 1000 wide is
    // 0.75, which becomes 937.5 in one 1250 wide. The first image has no old scene and starts in
    // the middle.
    const double fx = eski.width() > 0 ? orta.x() / eski.width() : 0.5;
    const double fy = eski.height() > 0 ? orta.y() / eski.height() : 0.5;
    _img_ref = QPixmap::fromImage(gorsel);
    const QSizeF boyut = _img_ref->deviceIndependentSize();
    // The scene is never smaller than the viewport: a page 600 wide in a viewport of 1000 gives w
    // = 1000 and a margin of 200 on both sides.
    const int w = std::max(static_cast<int>(boyut.width()), _tuval->viewport()->width());
    const int h = std::max(static_cast<int>(boyut.height()), _tuval->viewport()->height());
    // One item is created and then reused; the scene owns it.
    if (!_img_id)
        _img_id = _tuval->scene()->addPixmap(*_img_ref);
    else
        _img_id->setPixmap(*_img_ref);
    // Anchored at its centre, in the middle of the scroll region.
    _img_id->setOffset(-std::floor(boyut.width() / 2), -std::floor(boyut.height() / 2));
    // Integer halves, like the floor() above, keep the image at whole coordinates, where it is not
    // blurred by falling between pixels.
    _img_id->setPos(w / 2, h / 2);
    _tuval->scene()->setSceneRect(0, 0, w, h);
    // Comes after setSceneRect(), because the scroll range that limits centerOn() follows from the
    // scene's size.
    _tuval->centerOn(fx * w, fy * h);
}

} // namespace nurvela
