#include "organizer/ayir_tuvali.hpp"

#include "organizer/izgara.hpp"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace nurvela {

AyirTuvali::AyirTuvali(QWidget* ust) : QGraphicsView(ust)
{
    auto* sahne = new QGraphicsScene(this);
    // Few items, moved and replaced all the time: an index costs more than it saves.
    sahne->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(sahne);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(AYIR_KAYDIRMA);
}

void AyirTuvali::wheelEvent(QWheelEvent* olay)
{
    // The event goes no further: with Ctrl the view must not scroll.
    if (olay->modifiers() & Qt::ControlModifier) {
        if (ctrl_teker)
            ctrl_teker(olay);
    } else if (teker) {
        teker(olay);
    }
    olay->accept();
}

void AyirTuvali::resizeEvent(QResizeEvent* olay)
{
    QGraphicsView::resizeEvent(olay);
    if (boyut_degisti)
        boyut_degisti();
}

namespace {

// Hands a mouse event to `hedef` when it is set; the items of the canvas take no
// part in the mouse, so the event goes no further.
void ilet(const std::function<void(QMouseEvent*)>& hedef, QMouseEvent* olay)
{
    if (hedef)
        hedef(olay);
    olay->accept();
}

} // namespace

void AyirTuvali::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton)
        ilet(sol_bas, olay);
    else if (olay->button() == Qt::RightButton)
        ilet(sag_bas, olay);
    else
        QGraphicsView::mousePressEvent(olay);
}

void AyirTuvali::mouseMoveEvent(QMouseEvent* olay)
{
    if (olay->buttons() & Qt::LeftButton)
        ilet(sol_hareket, olay);
    else
        QGraphicsView::mouseMoveEvent(olay);
}

void AyirTuvali::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton)
        ilet(sol_birak, olay);
    else
        QGraphicsView::mouseReleaseEvent(olay);
}

void AyirTuvali::mouseDoubleClickEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton)
        ilet(sol_cift_tik, olay);
    else if (olay->button() == Qt::RightButton)
        ilet(sag_bas, olay);
    else
        QGraphicsView::mouseDoubleClickEvent(olay);
}

void AyirTuvali::keyPressEvent(QKeyEvent* olay)
{
    if (tus && tus(olay))
        olay->accept();
    else
        QGraphicsView::keyPressEvent(olay);
}

} // namespace nurvela
