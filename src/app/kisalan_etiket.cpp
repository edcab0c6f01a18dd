#include "app/kisalan_etiket.hpp"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace nurvela {

KisalanEtiket::KisalanEtiket(const QString& metin, QWidget* ust) : QLabel(metin, ust)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize KisalanEtiket::minimumSizeHint() const
{
    // Room for "…" and a little: the rest of the text may always give way.
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right() + 2 * frameWidth(),
            QLabel::minimumSizeHint().height()};
}

QString KisalanEtiket::gosterilen() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool KisalanEtiket::kisaldi() const
{
    return gosterilen() != text();
}

bool KisalanEtiket::event(QEvent* olay)
{
    // The whole text under the pointer when it is cut, else whatever tooltip was set.
    if (olay->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* yardim = static_cast<QHelpEvent*>(olay);
        if (kisaldi())
            QToolTip::showText(yardim->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(olay);
}

void KisalanEtiket::paintEvent(QPaintEvent*)
{
    QPainter ressam(this);
    drawFrame(&ressam);
    style()->drawItemText(&ressam, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          gosterilen(), foregroundRole());
}

} // namespace nurvela
