/*
 * Remembers a dropped folder and shows its path in a label.
 */
#include "app/sayfalar/maas_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/stil.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace nurvela {

MaasSayfasi::MaasSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _maas_sayfasini_diz();
}

void MaasSayfasi::_maas_sayfasini_diz()
{
    auto* duzen = new QVBoxLayout(this);
    _maas_yol_lbl = new QLabel(this);
    // Plain text keeps a path that looks like markup from being rendered as rich text.
    _maas_yol_lbl->setTextFormat(Qt::PlainText);
    _maas_yol_lbl->setFont(yazi_tipi(12));
    duzen->addWidget(_maas_yol_lbl);
    duzen->addStretch(1);
}

void MaasSayfasi::birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar)
{
    // Only the first dropped path counts and the others are ignored. The list must not be empty,
    // since `front()` needs an element.
    _maas_klasor = alinanlar.front();
    _maas_yol_lbl->setText(qyol(_maas_klasor));
    _maas_yol_lbl->setStyleSheet(yazi_rengi(GRI20));
    _maas_dosyalari_tara();
}

void MaasSayfasi::_maas_dosyalari_tara() {}

} // namespace nurvela
