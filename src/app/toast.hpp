#pragma once
// A short notification: a frameless window on top of everything, centred across
// the screen with its lower edge 80 px above the bottom, gone after 3.5 s.
// Toasts do not queue; a second one lies on top of the first. UI thread only.

#include "app/kabuk.hpp"

#include <QWidget>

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

} // namespace nurvela
