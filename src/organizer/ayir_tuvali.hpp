#pragma once
// The pool's drawing canvas: a graphics view without scroll bars of its own (the
// page puts one beside it), whose wheel and size changes go to the page.

#include <QGraphicsView>

#include <functional>

namespace nurvela {

class AyirTuvali : public QGraphicsView {
public:
    explicit AyirTuvali(QWidget* ust);

    std::function<void(QWheelEvent*)> teker;        // the wheel alone
    std::function<void(QWheelEvent*)> ctrl_teker;   // with Ctrl held
    std::function<void()> boyut_degisti;

protected:
    void wheelEvent(QWheelEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
};

} // namespace nurvela
