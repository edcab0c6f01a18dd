#pragma once
// The Office worker: one background thread that owns Word and PowerPoint and runs
// every Office job of the converter, first in first out. COM objects belong to the
// thread that made them, so all Office work goes through this one thread, and one
// Word and one PowerPoint serve a whole burst of documents.
//
// A hanging Office must not hang the program: a caller waits a bounded time,
// counted from queuing, and after one time-out Office is given up for the rest
// of the run (`arizali`); the stuck thread is left to itself.

#include "donusturucu/ofis/ofis_otomasyonu.hpp"

#include <chrono>
#include <functional>
#include <memory>

namespace nurvela {

inline constexpr std::chrono::seconds OFIS_ZAMAN_ASIMI{90}; // a caller's wait for one job
inline constexpr std::chrono::seconds OFIS_BOSTA_KAPAT{60}; // idleness before Office is quit

class OfisIsci {
public:
    // A job runs on the worker thread with that thread's Word and PowerPoint.
    using IsFonk = std::function<void(OfisOtomasyonu&)>;
    // Called on each new worker thread to make its automation.
    using OtomasyonYapici = std::function<std::unique_ptr<OfisOtomasyonu>()>;

    // Starts no thread; the first job does.
    explicit OfisIsci(OtomasyonYapici yapici = ofis_otomasyonu_yap,
                      std::chrono::milliseconds bosta_kapat = OFIS_BOSTA_KAPAT);
    ~OfisIsci(); // kapat(): the thread is not waited for
    OfisIsci(const OfisIsci&) = delete;
    OfisIsci& operator=(const OfisIsci&) = delete;

    // Queues the job and waits for it at most `zaman_asimi` from now. The job's own
    // failure is rethrown here as it is; a time-out throws OfisHatasi and gives
    // Office up; once given up, every call throws OfisHatasi at once.
    void calistir(IsFonk is_fonk, std::chrono::milliseconds zaman_asimi = OFIS_ZAMAN_ASIMI);

    // Asks the worker to stop: a running job finishes, queued jobs are not run,
    // Word and PowerPoint are quit. Returns at once. A later calistir starts a new worker.
    void kapat();

    bool arizali() const;

private:
    struct Kutu;
    struct Ortak;
    struct Iplik;
    void isci_baslat(); // under Ortak::kilit
    static void dongu(std::shared_ptr<Ortak> ortak, std::shared_ptr<Iplik> iplik);

    // Shared with the worker threads, which may outlive this object.
    std::shared_ptr<Ortak> ortak_;
};

} // namespace nurvela
