#pragma once
// The common base of the four mode pages. A page is built once (its constructor
// is the mode's page builder), then only hidden and shown; it keeps its state
// across mode switches. Background: RENK sayfa_bg.

#include "app/kabuk.hpp"

#include <QFrame>

#include <filesystem>
#include <vector>

namespace nurvela {

class ModSayfasi : public QFrame {
public:
    ModSayfasi(Kabuk& kabuk, QWidget* ust);

    // The drop routing's hand-over: the paths the shell took for this mode
    // (non-empty, in drop order; for the payroll mode the one folder). The shell
    // has already remembered the first (_son_klasor_yaz) and shown any warning.
    virtual void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) = 0;

protected:
    Kabuk& kabuk_;
};

} // namespace nurvela
