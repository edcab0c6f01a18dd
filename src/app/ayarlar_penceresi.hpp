#pragma once
// The settings window behind "⚙": a switch that shows or hides the payroll mode,
// one that has the organizer's saves open their folder, and one that straightens
// photos of paper as they are converted, with the look of the pages it makes.
// Every flip takes effect and is stored at once; there is nothing to confirm.
// Centred over the main window, modal, closed by "Kapat" or Escape.

#include <QDialog>

class QRadioButton;

namespace nurvela {

class Anahtar;
class NurvelaUI;

class AyarlarPenceresi : public QDialog {
public:
    // Shows itself at once and deletes itself when closed.
    explicit AyarlarPenceresi(NurvelaUI& ana);

    static constexpr int EN = 420, BOY = 420;

    Anahtar* maas_anahtari = nullptr;
    Anahtar* klasor_anahtari = nullptr;
    Anahtar* belge_anahtari = nullptr;
    QRadioButton* gri_dugmesi = nullptr;           // the look "gri"
    QRadioButton* siyah_beyaz_dugmesi = nullptr;   // the look "siyah-beyaz"
};

} // namespace nurvela
