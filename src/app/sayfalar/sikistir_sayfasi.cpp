/*
 * Collects the dropped paths in a list that grows from drop to drop.
 */
#include "app/sayfalar/sikistir_sayfasi.hpp"

#include <QVBoxLayout>

namespace nurvela {

SikistirSayfasi::SikistirSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _sikistir_sayfasini_diz();
}

void SikistirSayfasi::_sikistir_sayfasini_diz()
{
    // The layout installs itself on the page, which then owns it, so no pointer is kept.
    new QVBoxLayout(this);
}

void SikistirSayfasi::birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar)
{
    _sikistir_ekle(alinanlar);
}

void SikistirSayfasi::_sikistir_ekle(const std::vector<std::filesystem::path>& yollar)
{
    // Appended in drop order; a path dropped twice is listed twice.
    _sikistir_dosyalar.insert(_sikistir_dosyalar.end(), yollar.begin(), yollar.end());
}

} // namespace nurvela
