/*
 * Runs a job on a detached thread and passes whatever it throws to the context's log.
 */
#include "ortak/is_baglami.hpp"

#include <thread>

namespace nurvela {

void IsBaglami::gunluge_yaz(const std::string& baslik, std::exception_ptr hata) const noexcept
{
    if (!gunluk)
        return;
    try {
        gunluk(baslik, std::move(hata));
    } catch (...) {
        // The log never stands between a job and its end.
    }
}

void is_baslat(const std::string& ad, IsBaglami baglam, std::function<void(const IsBaglami&)> is)
{
    // The closure owns its copies, since the caller's arguments may be gone before the thread
    // runs.
    std::thread([ad, baglam = std::move(baglam), is = std::move(is)] {
        // An exception leaving a thread's function would end the program.
        try {
            is(baglam);
        } catch (...) {
            baglam.gunluge_yaz("İş: " + ad, std::current_exception());
        }
    }).detach();
}

} // namespace nurvela
