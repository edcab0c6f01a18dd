#pragma once
// The UI task queue: the only road from a background thread to a widget.
// Any thread posts closures; the UI thread runs them every 30 ms, in posting
// order, all of them in one pass (closures posted during the pass included). A
// closure posted into an empty queue also wakes the pump at once, so a result
// reaches the screen without waiting for the next tick.

#include "ortak/ui_kanali.hpp"

#include <QObject>
#include <QTimer>

#include <memory>

namespace nurvela {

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

protected:
    bool event(QEvent* olay) override;

private:
    std::shared_ptr<detail::KuyrukCekirdegi> cekirdek_;
    QTimer zamanlayici_;
};

} // namespace nurvela
