/*
 * Shows a single status line and, when files are dropped, sets it to a loading text before
 * starting a detached thread.
 */
#include "app/sayfalar/ayir_sayfasi.hpp"

#include "app/stil.hpp"

#include <QLabel>
#include <QVBoxLayout>

#include <thread>

namespace nurvela {

AyirSayfasi::AyirSayfasi(Kabuk& kabuk, QWidget* ust) : ModSayfasi(kabuk, ust)
{
    _ayir_sayfasini_diz();
}

void AyirSayfasi::_ayir_sayfasini_diz()
{
    auto* duzen = new QVBoxLayout(this);
    _ayir_durum = new QLabel(this);
    _ayir_durum->setTextFormat(Qt::PlainText);
    _ayir_durum->setFont(yazi_tipi(12));
    duzen->addWidget(_ayir_durum);
    duzen->addStretch(1);
}

void AyirSayfasi::birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar)
{
    _ayir_durum->setText(QStringLiteral("⏳ Yükleniyor..."));
    _ayir_durum->setStyleSheet(yazi_rengi(GRI50));
    // The thread gets its own copies of the channel and the paths and no pointer to the page, so
    // it may outlive the page and the caller's list.
    std::thread(&AyirSayfasi::_ayir_sayfalari_cikar, kabuk_.ui_kanali(), alinanlar).detach();
}

void AyirSayfasi::_ayir_sayfalari_cikar(UiKanali, std::vector<std::filesystem::path>) {}

} // namespace nurvela
