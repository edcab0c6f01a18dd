#pragma once
// A short notification: a frameless window on top of everything, centred across
// the screen with its lower edge 80 px above the bottom, gone after 3.5 s.
// ToastKuyrugu shows them one after the other instead of one on top of another.
// UI thread only.

#include "app/kabuk.hpp"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>

class QLabel;

namespace nurvela {

class Toast : public QWidget {
public:
    static constexpr int SURE_MS = 3500;

    // Shows itself at once and deletes itself when it closes.
    explicit Toast(QWidget* master, const QString& mesaj = TOAST_VARSAYILAN, const QString& renk = RENK.basari);

    QString mesaj() const;
    QString renk() const { return renk_; }

private:
    QLabel* etiket_;
    QString renk_;
};

// Toasts in turn. While one is up, the next waits; a waiting toast cuts the one
// up to KISA_SURE_MS, so a burst is read one by one and the last stays the full
// time. The same text in the same colour as the one up or the last waiting is not
// shown twice (a key pressed again and again).
class ToastKuyrugu {
public:
    static constexpr int KISA_SURE_MS = 1500;

    ToastKuyrugu();
    void goster(QWidget* master, const QString& mesaj, const QString& renk);

    // The toast up now, if any, and how many wait.
    Toast* gosterilen() const { return simdiki_; }
    std::size_t bekleyen() const { return bekleyenler_.size(); }

private:
    void siradakini_goster();

    QPointer<QWidget> master_;
    QPointer<Toast> simdiki_;
    QElapsedTimer sure_;
    QTimer kisalt_;
    std::deque<std::pair<QString, QString>> bekleyenler_;
    QObject baglam_;   // the toasts' signals reach the queue only while it lives
};

} // namespace nurvela
