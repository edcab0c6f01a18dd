#pragma once
// Placeholder of the "Birleştir" page until the merge mode replaces it (see
// app/kabuk.hpp): only what the drop routing reaches.

#include "app/mod_sayfasi.hpp"

class QLabel;

namespace nurvela {

class BirlestirSayfasi : public ModSayfasi {
public:
    BirlestirSayfasi(Kabuk& kabuk, QWidget* ust);

    // "⏳ Dönüştürülüyor..." in the status label, then a thread that adds the files.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    QLabel* _birlestir_durum = nullptr;

private:
    void _birlestir_sayfasini_diz();
    // Runs on its own thread; the merge list comes with the merge mode.
    static void _birlestir_ekle_thread(UiKanali kanal, std::vector<std::filesystem::path> yollar);
};

} // namespace nurvela
