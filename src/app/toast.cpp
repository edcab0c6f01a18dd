/*
 * Shows a message window that closes itself, and a queue that puts such windows up one at a time.
 * The queue keeps waiting texts in a deque and moves on when the current toast is destroyed. A
 * single-shot timer closes the current toast early when another waits.
 */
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
    // Closing must also delete the window: the queue shows the next toast on its `destroyed`
    // signal.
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
    // A text 620 px wide is fixed at 500, and the side margins make the window 560; one of 180 px
    // is left to the layout.
    if (dogal > SARMA_PX)
        etiket_->setFixedWidth(SARMA_PX);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(30, 15, 30, 15);
    duzen->addWidget(etiket_);
    zemin_boya(this, renk);

    // The size must be settled before the position is worked out from it. On a screen 1080 high, a
    // toast 60 high gets y = 1080 - 60 - 80 = 940.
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

ToastKuyrugu::ToastKuyrugu()
{
    kisalt_.setSingleShot(true);
    QObject::connect(&kisalt_, &QTimer::timeout, &baglam_, [this] {
        if (simdiki_)
            simdiki_->close();
    });
}

void ToastKuyrugu::goster(QWidget* master, const QString& mesaj, const QString& renk)
{
    master_ = master;
    const std::pair<QString, QString> yeni(mesaj, renk);
    if (!simdiki_) {
        bekleyenler_.push_back(yeni);
        siradakini_goster();
        return;
    }
    // Only the newest entry is compared: with A up and B waiting, another B is dropped but another
    // A is queued.
    const std::pair<QString, QString> son =
        bekleyenler_.empty() ? std::pair(simdiki_->mesaj(), simdiki_->renk()) : bekleyenler_.back();
    if (yeni == son)
        return;
    bekleyenler_.push_back(yeni);
    // A toast up for 600 ms gets 900 more; one up for 2000 ms gets 0 and closes at the next timer
    // event. A running timer is left alone, so a burst does not postpone the close.
    if (!kisalt_.isActive())
        kisalt_.start(static_cast<int>(std::max<qint64>(0, KISA_SURE_MS - sure_.elapsed())));
}

void ToastKuyrugu::siradakini_goster()
{
    // A deadline meant for the previous toast would otherwise cut the new one short.
    kisalt_.stop();
    if (bekleyenler_.empty() || !master_)
        return;
    const auto [mesaj, renk] = bekleyenler_.front();
    bekleyenler_.pop_front();
    simdiki_ = new Toast(master_, mesaj, renk);
    sure_.start();
    QObject::connect(simdiki_, &QObject::destroyed, &baglam_, [this] { siradakini_goster(); });
    // Another is waiting already: this one gets the short time too.
    if (!bekleyenler_.empty())
        kisalt_.start(KISA_SURE_MS);
}

} // namespace nurvela
