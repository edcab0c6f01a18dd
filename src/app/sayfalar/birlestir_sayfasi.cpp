/*
 * Keeps one status label at the top of the page. A drop changes its text and colour on the calling
 * thread first, then hands the paths to a detached thread.
 */
#include "app/sayfalar/birlestir_sayfasi.hpp"

#include "app/stil.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include <thread>

namespace nurvela {

BirlestirSayfasi::BirlestirSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _birlestir_sayfasini_diz();
}

void BirlestirSayfasi::_birlestir_sayfasini_diz()
{
    auto* duzen = new QVBoxLayout(this);
    _birlestir_durum = new QLabel(this);
    _birlestir_durum->setFont(yazi_tipi(12));
    duzen->addWidget(_birlestir_durum);
    duzen->addStretch(1);
}

void BirlestirSayfasi::birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar)
{
    _birlestir_durum->setText(QStringLiteral("⏳ Dönüştürülüyor..."));
    _birlestir_durum->setStyleSheet(QStringLiteral("color: %1;").arg(GRI50));
    // `ui_kanali()` is called here, before the thread starts. The thread function is static and
    // receives copies, so it needs neither the page nor `alinanlar` to stay alive.
    std::thread(&BirlestirSayfasi::_birlestir_ekle_thread, kabuk_.ui_kanali(), alinanlar).detach();
}

void BirlestirSayfasi::_birlestir_ekle_thread(UiKanali, std::vector<std::filesystem::path>) {}

} // namespace nurvela
