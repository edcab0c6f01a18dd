#pragma once
// The settings window behind "⚙": one switch that shows or hides the payroll
// mode. Every flip takes effect and is stored at once; there is nothing to
// confirm. Centred over the main window, modal, closed by "Kapat" or Escape.

#include <QDialog>

namespace nurvela {

class Anahtar;
class NurvelaUI;

class AyarlarPenceresi : public QDialog {
public:
    // Shows itself at once and deletes itself when closed.
    explicit AyarlarPenceresi(NurvelaUI& ana);

    Anahtar* maas_anahtari = nullptr;
};

} // namespace nurvela
