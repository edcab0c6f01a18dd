#pragma once
// A manual-reset event: once set it stays set, waking every wait, until reset.
// The Office worker sleeps on one; callers set it after queuing a job.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace nurvela {

class ElleSifirlananOlay {
public:
    void kur()
    {
        {
            std::lock_guard kilit(m_);
            kurulu_ = true;
        }
        cv_.notify_all();
    }

    void sifirla()
    {
        std::lock_guard kilit(m_);
        kurulu_ = false;
    }

    // True when the event was set, false when the time ran out first.
    bool bekle(std::chrono::milliseconds sure)
    {
        std::unique_lock kilit(m_);
        return cv_.wait_for(kilit, sure, [this] { return kurulu_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool kurulu_ = false;
};

} // namespace nurvela
