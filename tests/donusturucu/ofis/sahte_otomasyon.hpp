#pragma once
// A scripted stand-in for Word and PowerPoint. Each job follows the next step of the
// script (succeed, fail with a message, take a while, write an empty file); with
// the script used up, jobs succeed. The script also records what happened, for the
// tests to check. Shared through a shared_ptr, because a worker thread given up as
// stuck may outlive the test that made it.

#include "donusturucu/ofis/ofis_isci.hpp"

#include "araclar.hpp"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nurvela::test {

struct Adim {
    enum Tur { basari, hata, bekle, bos_dosya } tur = basari;
    std::string mesaj;              // hata: the failure's text
    std::chrono::milliseconds sure{}; // bekle: how long the job takes before it succeeds
};

class Senaryo {
public:
    void ekle(Adim adim);

    // What happened so far.
    int otomasyon_sayisi() const { return oku(otomasyon_); } // automations made (one per worker thread)
    int biten_otomasyon() const { return oku(biten_); }      // automations destroyed (worker loops ended)
    int acilis() const { return oku(acilis_); }              // times an application was started
    int kapanis() const { return oku(kapanis_); }            // times an open application was quit
    std::vector<std::string> baslayan_isler() const { return oku(baslayan_); } // source names, by start
    std::vector<std::string> biten_isler() const { return oku(biten_isler_); }
    int en_fazla_es_zamanli() const { return oku(en_fazla_); }
    std::vector<std::thread::id> is_iplikleri() const { return oku(iplikler_); }

    // Used by the stand-in.
    Adim sonraki_adim();
    void kaydet(const std::function<void()>& f);

private:
    template <class T>
    T oku(const T& alan) const
    {
        std::lock_guard k(m_);
        return alan;
    }

    friend class SahteOtomasyon;
    mutable std::mutex m_;
    std::deque<Adim> adimlar_;
    int otomasyon_ = 0, biten_ = 0, acilis_ = 0, kapanis_ = 0, es_zamanli_ = 0, en_fazla_ = 0;
    std::vector<std::string> baslayan_, biten_isler_;
    std::vector<std::thread::id> iplikler_;
};

// The factory the worker calls on each new thread.
OfisIsci::OtomasyonYapici sahte_yapici(std::shared_ptr<Senaryo> senaryo);

} // namespace nurvela::test
