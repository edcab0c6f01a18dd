#pragma once
// The "Numaraya Taşı" dialog: asks for the 1-based position the selected pages
// should move to. It only reads and checks the number; what moving means is the
// caller's, given as `tasi`. Modal to the application; deletes itself when closed.

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QKeyEvent;

namespace nurvela {

// The entry's number: digits only once the white space around them is gone, and
// from 1 to `toplam`; none otherwise.
std::optional<int> sira_numarasi(const QString& metin, int toplam);

class NumarayaTasiPenceresi : public QDialog {
public:
    // `n` pages of `toplam` are to move. `tasi` gets an accepted number after the
    // dialog closed; `uyar` gets the message for a refused one, the dialog staying.
    NumarayaTasiPenceresi(QWidget* ana, int n, int toplam, std::function<void(int)> tasi,
                          std::function<void(const QString&)> uyar);

    void uygula();

    QLineEdit* giris = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    int toplam_;
    std::function<void(int)> tasi_;
    std::function<void(const QString&)> uyar_;
};

} // namespace nurvela
