#pragma once
// The base-name dialog of the per-page save: "Dosya Adı Belirle". It takes all
// input of the program while it is open; the caller waits in a nested event loop
// (the main window keeps repainting) until the dialog is gone.

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace nurvela {

class TabanAdiPenceresi : public QWidget {
public:
    explicit TabanAdiPenceresi(QWidget* ana);

    // The "Kaydet" action (also Enter in the entry): the typed name without white
    // space at its ends, or "Evrak" when nothing is left; then the dialog goes. A
    // name that cannot make a file name keeps the dialog open with the reason.
    void onayla();

    // Told the name just before the dialog goes.
    std::function<void(const QString&)> onaylaninca;

    QLineEdit* giris() const { return giris_; }
    QLabel* hata() const { return hata_; }
    const std::optional<QString>& taban() const { return taban_; }

private:
    QLineEdit* giris_ = nullptr;
    QLabel* hata_ = nullptr;
    std::optional<QString> taban_;
};

// Shows the dialog and waits until it is gone: the base name, or nothing when it
// was closed without "Kaydet".
std::optional<QString> taban_adi_sor(QWidget* ana);

} // namespace nurvela
