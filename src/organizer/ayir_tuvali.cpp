#include "organizer/ayir_tuvali.hpp"

#include "organizer/izgara.hpp"

#include <QGraphicsScene>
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

} // namespace nurvela
