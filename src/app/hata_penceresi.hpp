#pragma once
// "Alınamayan Evraklar": the list of inputs a load could not take, each with its
// reason, and a button that opens the error log. Modal over the main window.

#include "app/basarisizlar.hpp"

#include <QDialog>

#include <functional>

namespace nurvela {

class HataPenceresi : public QDialog {
public:
    // Shows itself at once and deletes itself when closed. `gunlugu_ac` is the
    // shell's _hata_gunlugunu_ac.
    HataPenceresi(QWidget* ust, const Basarisizlar& basarisizlar, std::function<void()> gunlugu_ac);
};

} // namespace nurvela
