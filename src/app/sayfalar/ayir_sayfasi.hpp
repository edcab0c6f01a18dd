#pragma once
// Placeholder of the "Düzenle & Ayır" page until the page organizer replaces it
// (see app/kabuk.hpp): only what the drop routing reaches.

#include "app/mod_sayfasi.hpp"

class QLabel;

namespace nurvela {

class AyirSayfasi : public ModSayfasi {
public:
    AyirSayfasi(Kabuk& kabuk, QWidget* ust);

    // "⏳ Yükleniyor..." in the status label, then a loading thread.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    QLabel* _ayir_durum = nullptr;

private:
    void _ayir_sayfasini_diz();
    // Runs on the loading thread; the page pool comes with the organizer.
    static void _ayir_sayfalari_cikar(UiKanali kanal, std::vector<std::filesystem::path> yollar);
};

} // namespace nurvela
