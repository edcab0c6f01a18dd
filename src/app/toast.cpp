#include "app/toast.hpp"

#include "app/geometri.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/stil.hpp"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace nurvela {

namespace {
constexpr int SARMA_PX = 500;
}

Toast::Toast(QWidget* master, const QString& mesaj, const QString& renk)
    : QWidget(master, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      etiket_(new SarilanEtiket(mesaj, SARMA_PX, this)),
      renk_(renk)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    const QFont yazi = yazi_tipi(14, true);
    etiket_->setFont(yazi);
    etiket_->setStyleSheet(yazi_rengi(u"white") + QStringLiteral(" background: transparent;"));
    // Wrapped at 500 px, inside a word too: a short text keeps its own width, a
    // long one gets exactly 500.
    const int dogal = QFontMetrics(yazi).horizontalAdvance(mesaj) + 2;
    if (dogal > SARMA_PX)
        etiket_->setFixedWidth(SARMA_PX);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(30, 15, 30, 15);
    duzen->addWidget(etiket_);
    zemin_boya(this, renk);

    adjustSize();
    const QRect ekran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    move(yari_asagi(ekran.width() - width()), ekran.height() - height() - 80);
    show();
    QTimer::singleShot(SURE_MS, this, &QWidget::close);
}

QString Toast::mesaj() const
{
    return etiket_->text();
}

} // namespace nurvela
