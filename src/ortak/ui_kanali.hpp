#pragma once
// The road from a background thread to the UI thread, without the UI: a closure
// queue that the window's pump drains (app/ui_kuyrugu.hpp). A job keeps a copy of
// the channel instead of a reference to the window: once the pump is gone, its
// posts are dropped instead of reaching freed memory.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace nurvela {

using Kapanis = std::function<void()>;

namespace detail {
struct KuyrukCekirdegi {
    std::mutex kilit;
    std::deque<Kapanis> gorevler;
    bool kapali = false;   // the pump is gone: later posts are dropped
    // Called under `kilit` when a closure lands in an empty queue, so the pump can
    // run at once rather than at its next tick; may be empty.
    std::function<void()> uyandir;
};
} // namespace detail

class UiKanali {
public:
    UiKanali() = default;
    explicit UiKanali(std::shared_ptr<detail::KuyrukCekirdegi> c) : cekirdek_(std::move(c)) {}

    // Any thread: queue `fn` for the UI thread and return at once. An empty
    // channel (no window: the command line, engine tests) drops it.
    void operator()(Kapanis fn) const;

private:
    std::shared_ptr<detail::KuyrukCekirdegi> cekirdek_;
};

} // namespace nurvela
