#pragma once
// Independent pieces of work (the pages to rasterize, the images to re-encode)
// made on every core and taken back in order on the calling thread.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace nurvela {

// How many workers the engine starts: one per core.
int is_parcacigi_sayisi();

// Held while the workers run. The image module is loaded (or DonusumHatasi
// thrown) and libvips started first: each worker releases libvips' per-thread
// state as it ends, which crashes unless libvips was started (a source that fails
// on its first page reaches no image code that would start it). And libvips runs
// each operation on the calling thread alone: the workers already take every
// core, and libvips' own threads per operation would only compete with them for
// the cores and hold buffers of their own (the text-keeping of a 30-page scan:
// 96 -> 86 MB at its peak, a third faster).
class IsciOrtami {
public:
    IsciOrtami();
    ~IsciOrtami();
    IsciOrtami(const IsciOrtami&) = delete;
    IsciOrtami& operator=(const IsciOrtami&) = delete;
};

// Called at the end of each worker thread (releases libvips' per-thread state).
void is_parcacigi_bitti();

// Runs uret(i) for i = 0 … n-1 on up to `isci` threads and tuket(i, result) on the
// calling thread in the order of i. At most `pencere` results wait to be taken,
// so memory stays bounded however far the workers could run ahead. The first
// exception of either stops the work; it is rethrown when every worker has ended.
// With one worker or one piece, everything runs on the calling thread.
template <class T>
void sirali_paralel(int n, const std::function<T(int)>& uret, const std::function<void(int, T&&)>& tuket,
                    int isci = is_parcacigi_sayisi())
{
    if (isci > n)
        isci = n;
    if (isci <= 1) {
        for (int i = 0; i < n; ++i)
            tuket(i, uret(i));
        return;
    }
    const int pencere = 2 * isci;
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::optional<T>> hazir(n);
    int siradaki = 0, alinan = 0;
    bool dur = false;
    std::exception_ptr hata;

    auto durdur = [&](std::exception_ptr e) {
        std::lock_guard kilit(m);
        if (!hata)
            hata = e;
        dur = true;
        cv.notify_all();
    };
    auto calis = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock kilit(m);
                cv.wait(kilit, [&] { return dur || siradaki >= n || siradaki < alinan + pencere; });
                if (dur || siradaki >= n)
                    break;
                i = siradaki++;
            }
            try {
                T sonuc = uret(i);
                std::lock_guard kilit(m);
                hazir[i].emplace(std::move(sonuc));
                cv.notify_all();
            } catch (...) {
                durdur(std::current_exception());
                break;
            }
        }
        is_parcacigi_bitti();
    };

    const IsciOrtami ortam;
    std::vector<std::jthread> iscler;
    for (int k = 0; k < isci; ++k)
        iscler.emplace_back(calis);
    for (int i = 0; i < n; ++i) {
        std::optional<T> sonuc;
        {
            std::unique_lock kilit(m);
            cv.wait(kilit, [&] { return dur || hazir[i].has_value(); });
            if (!hazir[i])
                break;
            sonuc.swap(hazir[i]);
        }
        try {
            tuket(i, std::move(*sonuc));
        } catch (...) {
            durdur(std::current_exception());
            break;
        }
        std::lock_guard kilit(m);
        alinan = i + 1;
        cv.notify_all();
    }
    {
        std::lock_guard kilit(m);
        dur = true;
        cv.notify_all();
    }
    iscler.clear(); // joins
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace nurvela
