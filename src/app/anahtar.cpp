/*
 * Paints an on/off switch over QAbstractButton, which handles clicks, keys and the checked state;
 * the code here only supplies the size and the picture. sizeHint and paintEvent build on the same
 * track constants, so the label has room beside the track.
 */
#include "app/anahtar.hpp"

#include <QPainter>

namespace nurvela {

namespace {
constexpr int RAY_EN = 36, RAY_BOY = 18, BOSLUK = 6;
}

Anahtar::Anahtar(const QString& metin, const QString& acik_renk, QWidget* ust)
    : QAbstractButton(ust), acik_renk_(acik_renk)
{
    setText(metin);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

QSize Anahtar::sizeHint() const
{
    const QFontMetrics fm(font());
    return {RAY_EN + BOSLUK + fm.horizontalAdvance(text()) + 2, std::max(RAY_BOY, fm.height()) + 4};
}

void Anahtar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ray(1, (height() - RAY_BOY) / 2.0, RAY_EN, RAY_BOY);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? acik_renk_ : QColor(0x93, 0x9B, 0xA2));
    p.drawRoundedRect(ray, RAY_BOY / 2.0, RAY_BOY / 2.0);
    // The knob is 12 across with 3 around it inside the 18 high track: its left edge is at 4 when
    // off and at 22 when on.
    const qreal cap = RAY_BOY - 6;
    const qreal x = isChecked() ? ray.right() - 3 - cap : ray.left() + 3;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, ray.top() + 3, cap, cap));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(RAY_EN + BOSLUK, 0, width() - RAY_EN - BOSLUK, height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

} // namespace nurvela
