/*
 * Lays widgets out left to right and breaks to a new row when the next one does not fit. A single
 * routine, diz, both measures and places: heightForWidth and satir_sayisi run it on a rectangle of
 * zero height and keep one half of its result, while setGeometry runs it with placement on. The
 * height promised to Qt and the rows really laid out therefore come from the same arithmetic.
 */
#include "app/akis_duzeni.hpp"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

namespace nurvela {

AkisDuzeni::AkisDuzeni(QWidget* ust, int satir_araligi) : QLayout(ust), satir_araligi_(satir_araligi)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deletes the layout items only; a QWidgetItem does not own its widget, which belongs to its
// parent widget.
AkisDuzeni::~AkisDuzeni()
{
    for (const Oge& o : ogeler_)
        delete o.oge;
}

void AkisDuzeni::ekle(QWidget* w, int once, bool doldur)
{
    // Gives the widget the layout's parent widget, which a custom layout has to arrange itself
    // before wrapping it in an item.
    addChildWidget(w);
    ogeler_.push_back({new QWidgetItem(w), once, doldur});
    invalidate();
}

void AkisDuzeni::addItem(QLayoutItem* oge)
{
    ogeler_.push_back({oge, 0, false});
}

int AkisDuzeni::count() const
{
    return static_cast<int>(ogeler_.size());
}

QLayoutItem* AkisDuzeni::itemAt(int i) const
{
    return i >= 0 && i < count() ? ogeler_[static_cast<std::size_t>(i)].oge : nullptr;
}

// Hands the item over without deleting it, so the caller owns it from here on. An index out of
// range gives null, which ends the usual loop of takeAt(0) calls.
QLayoutItem* AkisDuzeni::takeAt(int i)
{
    if (i < 0 || i >= count())
        return nullptr;
    QLayoutItem* oge = ogeler_[static_cast<std::size_t>(i)].oge;
    ogeler_.erase(ogeler_.begin() + i);
    return oge;
}

Qt::Orientations AkisDuzeni::expandingDirections() const
{
    return Qt::Horizontal;
}

int AkisDuzeni::heightForWidth(int en) const
{
    return diz(QRect(0, 0, en, 0), false).first;
}

QSize AkisDuzeni::sizeHint() const
{
    // Everything on one row.
    int en = 0, boy = 0;
    bool ilk = true;
    for (const Oge& o : ogeler_) {
        // A hidden widget's item counts as empty; it takes neither width nor its leading space,
        // here as in diz.
        if (o.oge->isEmpty())
            continue;
        en += (ilk ? 0 : o.once) + o.oge->sizeHint().width();
        boy = std::max(boy, o.oge->sizeHint().height());
        ilk = false;
    }
    const QMargins m = contentsMargins();
    return QSize(en + m.left() + m.right(), boy + m.top() + m.bottom());
}

QSize AkisDuzeni::minimumSize() const
{
    // The widest item alone on its row; the height follows from heightForWidth.
    int en = 0, boy = 0;
    for (const Oge& o : ogeler_) {
        if (o.oge->isEmpty())
            continue;
        en = std::max(en, o.oge->minimumSize().width());
        boy = std::max(boy, o.oge->minimumSize().height());
    }
    const QMargins m = contentsMargins();
    return QSize(en + m.left() + m.right(), boy + m.top() + m.bottom());
}

void AkisDuzeni::setGeometry(const QRect& alan)
{
    QLayout::setGeometry(alan);
    diz(alan, true);
}

int AkisDuzeni::satir_sayisi(int en) const
{
    return diz(QRect(0, 0, en, 0), false).second;
}

std::pair<int, int> AkisDuzeni::diz(const QRect& alan, bool yerlestir) const
{
    const QRect ic = alan.marginsRemoved(contentsMargins());
    // One past the last usable pixel; QRect::right() would be one less.
    const int sag = ic.x() + ic.width();
    int x = ic.x(), y = ic.y(), satir_boyu = 0, satirlar = 0;
    bool satir_bos = true;
    // One row is placed when it is complete, so its items share one height and
    // stand centred in it.
    std::vector<std::pair<const Oge*, QRect>> satir;
    const auto satiri_bitir = [&] {
        if (yerlestir)
            for (auto& [o, r] : satir) {
                r.moveTop(y + (satir_boyu - r.height()) / 2);
                o->oge->setGeometry(r);
            }
        satir.clear();
        y += satir_boyu + satir_araligi_;
        x = ic.x();
        satir_boyu = 0;
        satir_bos = true;
    };
    for (const Oge& o : ogeler_) {
        if (o.oge->isEmpty())
            continue;
        const QSize ister = o.oge->sizeHint();
        // At least 1, so a filling item whose minimum width is 0 still wraps when the row is
        // exactly full, instead of ending up with no width.
        const int en_az = o.doldur ? std::max(o.oge->minimumSize().width(), 1) : ister.width();
        int bosluk = satir_bos ? 0 : o.once;
        // With 100 to fill, items of 40 and 50 with a space of 10 end at exactly 100 and share the
        // row; one more of 20 would reach 130 and wraps. An item that starts a row is accepted
        // even if it is too wide, so no row is left empty.
        if (!satir_bos && x + bosluk + en_az > sag) {
            satiri_bitir();
            bosluk = 0;
        }
        if (satir_bos)
            ++satirlar;
        x += bosluk;
        const int en = o.doldur ? std::max(en_az, sag - x) : ister.width();
        const int boy = o.oge->hasHeightForWidth() ? o.oge->heightForWidth(en) : ister.height();
        // The 0 for y is provisional: satiri_bitir sets it once the row's tallest item is known,
        // such as 5 below the row's top for an item of 20 in a row of 30.
        satir.push_back({&o, QRect(x, 0, en, boy)});
        satir_boyu = std::max(satir_boyu, boy);
        x += en;
        satir_bos = false;
    }
    const int ust = ic.y();
    // The loop closes a row only when another item overflows it, so the last one is closed here.
    if (!satir_bos)
        satiri_bitir();
    // Each closed row added a gap after itself; the last is taken off. Two rows of 30 with a gap
    // of 6 leave y at 72 and use 66.
    const int kullanilan = satirlar == 0 ? 0 : y - satir_araligi_ - ust;
    const QMargins m = contentsMargins();
    return {kullanilan + m.top() + m.bottom(), satirlar};
}

} // namespace nurvela
