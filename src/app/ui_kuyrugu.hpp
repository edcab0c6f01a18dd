#pragma once
// The UI task queue: the only road from a background thread to a widget.
// Any thread posts closures; the UI thread runs them every 30 ms, in posting
// order, all of them in one pass (closures posted during the pass included).

#include <QObject>
#include <QTimer>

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
};
} // namespace detail

// A copyable handle for posting to the UI thread. A background job keeps a copy
// instead of a reference to the window: once the window is gone its posts are
// dropped instead of reaching freed memory.
class UiKanali {
public:
    UiKanali() = default;
    explicit UiKanali(std::shared_ptr<detail::KuyrukCekirdegi> c) : cekirdek_(std::move(c)) {}
    void operator()(Kapanis fn) const;

private:
    std::shared_ptr<detail::KuyrukCekirdegi> cekirdek_;
};

class UiKuyrugu : public QObject {
public:
    static constexpr int ARALIK_MS = 30;

    explicit UiKuyrugu(QObject* ust = nullptr);
    ~UiKuyrugu() override;

    // Any thread: queue `fn` and return at once.
    void _ui_guncelle(Kapanis fn);
    UiKanali kanal() const { return UiKanali(cekirdek_); }

    // UI thread: one pass of the pump. A failing closure is logged under
    // "UI kuyruğu görevi" and the pass goes on; the 30 ms timer is re-armed on
    // every way out, so the pump never stops while this object lives.
    void _ui_queue_isle();

    bool zamanlayici_kurulu() const { return zamanlayici_.isActive(); }

private:
    std::shared_ptr<detail::KuyrukCekirdegi> cekirdek_;
    QTimer zamanlayici_;
};

} // namespace nurvela
