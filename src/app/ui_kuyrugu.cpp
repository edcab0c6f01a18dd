#include "app/ui_kuyrugu.hpp"

#include "app/hata_gunlugu.hpp"

namespace nurvela {

UiKuyrugu::UiKuyrugu(QObject* ust)
    : QObject(ust), cekirdek_(std::make_shared<detail::KuyrukCekirdegi>())
{
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(ARALIK_MS);
    QObject::connect(&zamanlayici_, &QTimer::timeout, this, [this] { _ui_queue_isle(); });
}

UiKuyrugu::~UiKuyrugu()
{
    std::lock_guard kilit(cekirdek_->kilit);
    cekirdek_->kapali = true;
    cekirdek_->gorevler.clear();
}

void UiKuyrugu::_ui_guncelle(Kapanis fn)
{
    kanal()(std::move(fn));
}

void UiKuyrugu::_ui_queue_isle()
{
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
            gorev = std::move(cekirdek_->gorevler.front());
            cekirdek_->gorevler.pop_front();
        }
        try {
            if (gorev)
                gorev();
        } catch (...) {
            hata_gunlugune_yaz("UI kuyruğu görevi", std::current_exception());
        }
    }
}

} // namespace nurvela
