#include "app/durum.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace nurvela {

namespace {

constexpr int BAR_BOSLUGU = 8;

QBoxLayout* satiri(QWidget* w)
{
    QWidget* ust = w->parentWidget();
    return ust ? qobject_cast<QBoxLayout*>(ust->layout()) : nullptr;
}

// The row's own spacing counts toward the 8 px; what it lacks is added as
// spacings on both sides, and the bar remembers it so hiding takes them out too.
const char* const EK_BOSLUK = "nurvela_ek_bosluk";

// After the widgets already in the row, before a closing stretch if there is one.
void yerlestir(QProgressBar* bar)
{
    QBoxLayout* satir = satiri(bar);
    if (!satir || satir->indexOf(bar) >= 0)
        return;
    int yer = satir->count();
    if (yer > 0 && satir->itemAt(yer - 1)->spacerItem() && satir->stretch(yer - 1) > 0)
        --yer;
    const int ek = std::max(0, BAR_BOSLUGU - std::max(0, satir->spacing()));
    bar->setProperty(EK_BOSLUK, ek);
    if (ek == 0) {
        satir->insertWidget(yer, bar);
        return;
    }
    satir->insertSpacing(yer, ek);
    satir->insertWidget(yer + 1, bar);
    satir->insertSpacing(yer + 2, ek);
}

void kaldir(QProgressBar* bar)
{
    bar->hide();
    QBoxLayout* satir = satiri(bar);
    const int yer = satir ? satir->indexOf(bar) : -1;
    if (yer < 0)
        return;
    const bool ek_var = bar->property(EK_BOSLUK).toInt() > 0;
    for (int i : {yer + 1, yer, yer - 1}) {
        if (i < 0 || i >= satir->count())
            continue;
        QLayoutItem* oge = satir->itemAt(i);
        if (oge->widget() == bar || (ek_var && i != yer && oge->spacerItem() && satir->stretch(i) == 0))
            delete satir->takeAt(i);
    }
}

} // namespace

void _progress(const UiKanali& kanal, const QPointer<QProgressBar>& bar, std::optional<double> oran)
{
    kanal([bar, oran] {
        if (!bar)
            return;
        if (!oran) {
            kaldir(bar);
            return;
        }
        if (bar->isHidden()) {
            yerlestir(bar);
            bar->setRange(0, PROGRESS_OLCEGI);
            bar->show();
        }
        bar->setValue(static_cast<int>(std::lround(std::clamp(*oran, 0.0, 1.0) * PROGRESS_OLCEGI)));
    });
}

void _durum_asama(const UiKanali& kanal, const QPointer<QLabel>& etiket, const QString& metin)
{
    kanal([etiket, metin] {
        if (!etiket)
            return;
        renkli_yaz(etiket, metin, GRI50);
    });
}

} // namespace nurvela
