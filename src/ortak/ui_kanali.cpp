/*
 * Queues closures under the core's lock; uyandir is called only when the queue was empty, so
 * undrained posts cause no further wake-ups.
 */
#include "ortak/ui_kanali.hpp"

namespace nurvela {

void UiKanali::operator()(Kapanis fn) const
{
    if (!cekirdek_)
        return;
    std::lock_guard kilit(cekirdek_->kilit);
    if (cekirdek_->kapali)
        return;
    const bool bostu = cekirdek_->gorevler.empty();
    cekirdek_->gorevler.push_back(std::move(fn));
    if (bostu && cekirdek_->uyandir)
        cekirdek_->uyandir();
}

} // namespace nurvela
