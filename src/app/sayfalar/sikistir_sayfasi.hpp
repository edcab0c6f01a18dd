#pragma once
// Placeholder of the "Sıkıştır" page until the compress mode replaces it (see
// app/kabuk.hpp): only what the drop routing reaches.

#include "app/mod_sayfasi.hpp"

namespace nurvela {

class SikistirSayfasi : public ModSayfasi {
public:
    SikistirSayfasi(Kabuk& kabuk, QWidget* ust);

    // Adds the dropped PDFs to the list, on the UI thread.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;
    void _sikistir_ekle(const std::vector<std::filesystem::path>& yollar);

    std::vector<std::filesystem::path> _sikistir_dosyalar;

private:
    void _sikistir_sayfasini_diz();
};

} // namespace nurvela
