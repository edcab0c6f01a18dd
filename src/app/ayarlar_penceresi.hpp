#pragma once
// The settings window behind "⚙": a switch that shows or hides the payroll mode,
// and one that has the organizer's saves open their folder. Every flip takes
// effect and is stored at once; there is nothing to confirm. Centred over the
// main window, modal, closed by "Kapat" or Escape.

#include <QDialog>

namespace nurvela {

class Anahtar;
class NurvelaUI;

class AyarlarPenceresi : public QDialog {
public:
    // Shows itself at once and deletes itself when closed.
    explicit AyarlarPenceresi(NurvelaUI& ana);

    static constexpr int EN = 420, BOY = 310;

    Anahtar* maas_anahtari = nullptr;
    Anahtar* klasor_anahtari = nullptr;
};

} // namespace nurvela
