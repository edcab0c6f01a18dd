#pragma once
// The pool's drawing canvas: a graphics view without scroll bars of its own (the
// page puts one beside it), whose wheel, size changes, mouse buttons and keys go
// to the page.

#include <QGraphicsView>

#include <functional>

namespace nurvela {

class AyirTuvali : public QGraphicsView {
public:
    explicit AyirTuvali(QWidget* ust);

    std::function<void(QWheelEvent*)> teker;        // the wheel alone
    std::function<void(QWheelEvent*)> ctrl_teker;   // with Ctrl held
    std::function<void()> boyut_degisti;
    std::function<void(QMouseEvent*)> sol_bas;        // a left press
    std::function<void(QMouseEvent*)> sol_hareket;    // motion with the left button held
    std::function<void(QMouseEvent*)> sol_birak;
    std::function<void(QMouseEvent*)> sol_cift_tik;   // the second press of a double click
    std::function<void(QMouseEvent*)> sag_bas;        // every right press, also a double click's second
    std::function<bool(QKeyEvent*)> tus;              // false: not the pool's key

protected:
    void wheelEvent(QWheelEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void mouseDoubleClickEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
};

} // namespace nurvela
