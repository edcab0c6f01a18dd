/*
 * Builds the fonts, style sheet strings and background colours the windows use. The style
 * functions only return text, which the caller applies; the last two functions change the widget
 * they are given.
 */
#include "app/stil.hpp"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace nurvela {

QFont yazi_tipi(int piksel, bool kalin)
{
    QFont f;
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

QString dolgulu_dugme_stili(const QString& renk, int yaricap)
{
    // 115 divides the colour's brightness by 1.15: for #27ae60 the strongest channel, 174, falls
    // to about 151.
    const QString koyu = QColor(renk).darker(115).name();
    // The first `arg` fills %1 and %2 in one pass, which leaves %3 for the radius.
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %3px;"
                          " min-height: 28px; padding: 0 10px; font-size: 13px; }"
                          " QPushButton:hover { background: %2; }")
        .arg(renk, koyu)
        .arg(yaricap);
}

QString ilerleme_cubugu_stili(const char* renk)
{
    return QStringLiteral("QProgressBar { border: none; background: #DDE3EA; border-radius: 4px; max-height: 8px; }"
                          " QProgressBar::chunk { background: %1; border-radius: 4px; }")
        .arg(QLatin1String(renk));
}

QString yazi_rengi(QAnyStringView renk)
{
    return QStringLiteral("color: %1;").arg(renk.toString());
}

void renkli_yaz(QLabel* etiket, const QString& metin, QAnyStringView renk)
{
    etiket->setText(metin);
    etiket->setStyleSheet(yazi_rengi(renk));
}

void zemin_boya(QWidget* w, const QString& renk)
{
    // A child widget does not paint its palette's Window colour by itself, so the fill must be
    // switched on as well.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(renk));
    w->setPalette(p);
}

} // namespace nurvela
