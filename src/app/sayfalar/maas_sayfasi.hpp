#pragma once
// Placeholder of the "Maaş Evrak" page until the payroll mode replaces it (see
// app/kabuk.hpp): only what the drop routing reaches.

#include "app/mod_sayfasi.hpp"

class QLabel;

namespace nurvela {

class MaasSayfasi : public ModSayfasi {
public:
    MaasSayfasi(Kabuk& kabuk, QWidget* ust);

    // The dropped folder becomes the payroll folder and is listed.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    std::filesystem::path _maas_klasor;
    QLabel* _maas_yol_lbl = nullptr;

private:
    void _maas_sayfasini_diz();
    // Lists the payroll folder; the listing comes with the payroll mode.
    void _maas_dosyalari_tara();
};

} // namespace nurvela
