/*
 * Runs closures posted through a channel on the thread this object lives in. A post can wake it
 * with an event, and a single-shot timer empties the queue again at intervals. Tasks, lock and
 * closed flag sit in a shared core that can outlive this object.
 */
#include "app/ui_kuyrugu.hpp"

#include "app/hata_gunlugu.hpp"

#include <QCoreApplication>
#include <QEvent>

namespace nurvela {

namespace {
const QEvent::Type UYANDIRMA = static_cast<QEvent::Type>(QEvent::registerEventType());
} // namespace

UiKuyrugu::UiKuyrugu(QObject* ust)
    : QObject(ust), cekirdek_(std::make_shared<detail::KuyrukCekirdegi>())
{
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(ARALIK_MS);
    QObject::connect(&zamanlayici_, &QTimer::timeout, this, [this] { _ui_queue_isle(); });
    // Called under the queue's lock, which the destructor takes before this goes.
    std::lock_guard kilit(cekirdek_->kilit);
    // `postEvent` may be called from any thread, so the wake-up itself runs no task.
    cekirdek_->uyandir = [this] { QCoreApplication::postEvent(this, new QEvent(UYANDIRMA)); };
}

UiKuyrugu::~UiKuyrugu()
{
    std::lock_guard kilit(cekirdek_->kilit);
    cekirdek_->kapali = true;
    // The function holds a bare `this`, so it must go under the lock before the object does.
    cekirdek_->uyandir = nullptr;
    cekirdek_->gorevler.clear();
}

bool UiKuyrugu::event(QEvent* olay)
{
    if (olay->type() != UYANDIRMA)
        return QObject::event(olay);
    _ui_queue_isle();
    return true;
}

void UiKuyrugu::_ui_guncelle(Kapanis fn)
{
    kanal()(std::move(fn));
}

void UiKuyrugu::_ui_queue_isle()
{
    // The destructor restarts the timer on leaving the function, so the interval counts from the
    // end of a drain.
    struct YenidenKur {
        QTimer& z;
        ~YenidenKur() { z.start(); }
    } yeniden_kur{zamanlayici_};

    for (;;) {
        Kapanis gorev;
        {
            // Taken one at a time and run outside the lock: a closure may post.
            std::lock_guard kilit(cekirdek_->kilit);
            if (cekirdek_->gorevler.empty())
                return;
            // Removed before it runs, so a task that re-enters the event loop is not run twice.
            gorev = std::move(cekirdek_->gorevler.front());
            cekirdek_->gorevler.pop_front();
        }
        // An exception is logged and the loop goes on; it must not escape into Qt's event
        // handling.
        try {
            if (gorev)
                gorev();
        } catch (...) {
            hata_gunlugune_yaz("UI kuyruğu görevi", std::current_exception());
        }
    }
}

} // namespace nurvela
