#include "app/durum.hpp"

#include "app/renk.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace nurvela {

void progress_gonder(const UiKanali& kanal, QProgressBar* bar, std::optional<double> oran)
{
    kanal([bar = QPointer<QProgressBar>(bar), oran] {
        if (!bar)
            return;
        if (!oran) {
            bar->hide();
            return;
        }
        if (bar->isHidden()) {
            // A bar that is in no layout yet joins its parent's row at the end.
            QWidget* ust = bar->parentWidget();
            if (auto* satir = ust ? qobject_cast<QBoxLayout*>(ust->layout()) : nullptr;
                satir && satir->indexOf(bar) < 0)
                satir->addWidget(bar);
            bar->setRange(0, PROGRESS_OLCEGI);
            bar->show();
        }
        bar->setValue(static_cast<int>(std::lround(std::clamp(*oran, 0.0, 1.0) * PROGRESS_OLCEGI)));
    });
}

void durum_asama_gonder(const UiKanali& kanal, QLabel* etiket, const QString& metin)
{
    kanal([etiket = QPointer<QLabel>(etiket), metin] {
        if (!etiket)
            return;
        etiket->setText(metin);
        etiket->setStyleSheet(QStringLiteral("color: %1;").arg(GRI50));
    });
}

} // namespace nurvela
