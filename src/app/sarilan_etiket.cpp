#include "app/sarilan_etiket.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace nurvela {

SarilanEtiket::SarilanEtiket(const QString& metin, int sarma_px, QWidget* ust)
    : QLabel(metin, ust), sarma_px_(sarma_px)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy politika = sizePolicy();
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

namespace {

// A word too long for any line starts where it stands instead of leaving a short
// line behind it ("📄" alone above a long name): the spaces before it are drawn
// as spaces that do not break.
void uzun_sozcugu_bagla(QString& metin, const QFontMetricsF& olcu, int en)
{
    qsizetype bas = 0;
    while (bas < metin.size()) {
        qsizetype son = bas;
        while (son < metin.size() && !metin[son].isSpace())
            ++son;
        if (son > bas && olcu.horizontalAdvance(metin.sliced(bas, son - bas)) > en)
            for (qsizetype i = bas - 1; i >= 0 && metin[i] == QLatin1Char(' '); --i)
                metin[i] = QChar::Nbsp;
        bas = son;
        while (bas < metin.size() && metin[bas].isSpace())
            ++bas;
    }
}

} // namespace

QSize SarilanEtiket::diz(int en, QPainter* ressam, QPointF konum, QStringList* satir_metinleri) const
{
    QString metin = text();
    metin.replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (en > 0)
        uzun_sozcugu_bagla(metin, QFontMetricsF(font(), this), en);
    QTextLayout dizgi(metin, font(), this);
    QTextOption secenek(alignment() & Qt::AlignHorizontal_Mask);
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    dizgi.setTextOption(secenek);
    qreal y = 0;
    qreal en_genis = 0;
    dizgi.beginLayout();
    for (QTextLine satir = dizgi.createLine(); satir.isValid(); satir = dizgi.createLine()) {
        satir.setLineWidth(en > 0 ? en : QWIDGETSIZE_MAX);
        satir.setPosition(QPointF(0, y));
        y += satir.height();
        en_genis = std::max(en_genis, satir.naturalTextWidth());
        if (satir_metinleri)
            satir_metinleri->push_back(metin.mid(satir.textStart(), satir.textLength()));
    }
    dizgi.endLayout();
    if (ressam)
        dizgi.draw(ressam, konum);
    return {static_cast<int>(std::ceil(en_genis)), static_cast<int>(std::ceil(y))};
}

QStringList SarilanEtiket::satirlar(int en) const
{
    QStringList s;
    diz(en, nullptr, {}, &s);
    return s;
}

int SarilanEtiket::kenar_eni() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * frameWidth();
}

int SarilanEtiket::kenar_boyu() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * frameWidth();
}

QSize SarilanEtiket::sizeHint() const
{
    return diz(sarma_px_) + QSize(kenar_eni(), kenar_boyu());
}

QSize SarilanEtiket::minimumSizeHint() const
{
    // Narrower than its text when need be: the lines then wrap at the width the
    // layout gives (heightForWidth says how tall that makes the label).
    const int dar = fontMetrics().averageCharWidth() * 8 + kenar_eni();
    return {std::min(sizeHint().width(), dar), fontMetrics().height() + kenar_boyu()};
}

int SarilanEtiket::heightForWidth(int en) const
{
    int ic = std::max(1, en - kenar_eni());
    if (sarma_px_ > 0)
        ic = std::min(ic, sarma_px_);
    return diz(ic).height() + kenar_boyu();
}

void SarilanEtiket::paintEvent(QPaintEvent*)
{
    QPainter ressam(this);
    drawFrame(&ressam);
    const QRect alan = contentsRect();
    const int en = std::max(1, sarma_px_ > 0 ? std::min(alan.width(), sarma_px_) : alan.width());
    const int boy = diz(en).height();

    // The block of lines stands in the label as its alignment says.
    int x = alan.left();
    if (alignment() & Qt::AlignHCenter)
        x += (alan.width() - en) / 2;
    else if (alignment() & Qt::AlignRight)
        x += alan.width() - en;
    int y = alan.top();
    if (alignment() & Qt::AlignVCenter)
        y += (alan.height() - boy) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += alan.height() - boy;

    ressam.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    diz(en, &ressam, QPointF(x, y));
}

} // namespace nurvela
