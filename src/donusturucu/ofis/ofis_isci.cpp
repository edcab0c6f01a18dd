#include "donusturucu/ofis/ofis_isci.hpp"

#include "donusturucu/ofis/olay.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace nurvela {

namespace {

const char* const YANIT_YOK =
    "Office yanıt vermedi (90 sn). Dosya parola korumalı veya onay penceresi açmış olabilir.";
const char* const VAZGECILDI = "Office bağlantısı bu oturumda yanıt vermedi.";

} // namespace

// The result box of one job. Shared by the caller and the worker, because a caller
// that timed out leaves while the worker may still hold the job.
struct OfisIsci::Kutu {
    std::mutex m;
    std::condition_variable cv;
    bool bitti = false;
    bool terk_edildi = false; // the caller gave up before the job started: skip it
    std::exception_ptr hata;

    void bitir(std::exception_ptr h)
    {
        {
            std::lock_guard kilit(m);
            hata = std::move(h);
            bitti = true;
        }
        cv.notify_all();
    }
};

// One worker thread's own flags. Each thread has its own, so that a thread asked to
// stop (kapat) still stops although the next calistir has already started another.
struct OfisIsci::Iplik {
    std::atomic<bool> kapali{false};
    std::atomic<bool> bitti{false};
};

struct OfisIsci::Ortak {
    struct Girdi {
        IsFonk is;
        std::shared_ptr<Kutu> kutu;
    };

    OtomasyonYapici yapici;
    std::chrono::milliseconds bosta_kapat;

    std::mutex kilit; // guards kuyruk and iplik
    std::deque<Girdi> kuyruk;
    std::shared_ptr<Iplik> iplik; // the thread serving the list, or none
    ElleSifirlananOlay uyandir;
    std::atomic<bool> arizali{false};
};

OfisIsci::OfisIsci(OtomasyonYapici yapici, std::chrono::milliseconds bosta_kapat)
    : ortak_(std::make_shared<Ortak>())
{
    ortak_->yapici = std::move(yapici);
    ortak_->bosta_kapat = bosta_kapat;
}

OfisIsci::~OfisIsci()
{
    kapat();
}

bool OfisIsci::arizali() const
{
    return ortak_->arizali;
}

void OfisIsci::calistir(IsFonk is_fonk, std::chrono::milliseconds zaman_asimi)
{
    if (ortak_->arizali)
        throw OfisHatasi(VAZGECILDI);

    const auto son_an = std::chrono::steady_clock::now() + zaman_asimi;
    auto kutu = std::make_shared<Kutu>();
    std::shared_ptr<Iplik> iplik;
    {
        std::lock_guard kilit(ortak_->kilit);
        isci_baslat();
        iplik = ortak_->iplik;
        ortak_->kuyruk.push_back({std::move(is_fonk), kutu});
    }
    ortak_->uyandir.kur();

    std::unique_lock bekle(kutu->m);
    if (!kutu->cv.wait_until(bekle, son_an, [&] { return kutu->bitti; })) {
        kutu->terk_edildi = true;
        bekle.unlock();
        ortak_->arizali = true;
        // The thread is stuck inside Office and cannot be stopped; forget it. Should
        // Office ever come back, it leaves its loop and quits its applications.
        iplik->kapali = true;
        {
            std::lock_guard kilit(ortak_->kilit);
            if (ortak_->iplik == iplik)
                ortak_->iplik.reset();
        }
        throw OfisHatasi(YANIT_YOK);
    }
    // Taken out of the box under its lock, so that the failure belongs to this
    // thread alone and is never freed by the worker while it is read here.
    if (std::exception_ptr hata = std::exchange(kutu->hata, nullptr))
        std::rethrow_exception(hata);
}

void OfisIsci::kapat()
{
    {
        std::lock_guard kilit(ortak_->kilit);
        if (ortak_->iplik)
            ortak_->iplik->kapali = true;
    }
    ortak_->uyandir.kur();
}

void OfisIsci::isci_baslat()
{
    const auto& mevcut = ortak_->iplik;
    if (mevcut && !mevcut->bitti && !mevcut->kapali)
        return;
    auto yeni = std::make_shared<Iplik>();
    ortak_->iplik = yeni;
    // Detached: a thread stuck in Office must not keep the program from ending.
    std::thread(&OfisIsci::dongu, ortak_, std::move(yeni)).detach();
}

void OfisIsci::dongu(std::shared_ptr<Ortak> ortak, std::shared_ptr<Iplik> iplik)
{
    std::unique_ptr<OfisOtomasyonu> otomasyon;
    std::exception_ptr kurulum_hatasi;
    try {
        otomasyon = ortak->yapici();
    } catch (...) {
        kurulum_hatasi = std::current_exception();
    }

    while (!iplik->kapali) {
        std::optional<Ortak::Girdi> girdi;
        {
            std::lock_guard kilit(ortak->kilit);
            if (!ortak->kuyruk.empty()) {
                girdi = std::move(ortak->kuyruk.front());
                ortak->kuyruk.pop_front();
            }
        }
        if (!girdi) {
            // The list was looked at before this wait and is looked at again after
            // the reset, so a job queued in between is not missed.
            const bool uyandirildi = ortak->uyandir.bekle(ortak->bosta_kapat);
            if (!uyandirildi && otomasyon) {
                try {
                    otomasyon->uygulamalari_kapat();
                } catch (...) {
                }
            }
            ortak->uyandir.sifirla();
            continue;
        }

        {
            std::lock_guard kilit(girdi->kutu->m);
            if (girdi->kutu->terk_edildi)
                continue;
        }
        std::exception_ptr hata = kurulum_hatasi;
        if (otomasyon) {
            try {
                girdi->is(*otomasyon);
            } catch (...) {
                hata = std::current_exception();
            }
        }
        girdi->kutu->bitir(std::move(hata));
    }

    if (otomasyon) {
        try {
            otomasyon->uygulamalari_kapat();
        } catch (...) {
        }
    }
    otomasyon.reset(); // the COM apartment ends with it
    iplik->bitti = true;
}

} // namespace nurvela
