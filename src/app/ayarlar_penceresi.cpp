#include "app/ayarlar_penceresi.hpp"

#include "app/anahtar.hpp"
#include "app/geometri.hpp"
#include "app/nurvela_ui.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"
#include "ortak/surum.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nurvela {

AyarlarPenceresi::AyarlarPenceresi(NurvelaUI& ana) : QDialog(&ana)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ayarlar"));
    setWindowModality(Qt::ApplicationModal);
    beyaz_zemin(this);
    setFixedSize(EN, BOY);
    const QRect ana_alan = ana.geometry();
    move(std::max(0, ana_alan.x() + yari_asagi(ana_alan.width()) - EN / 2),
         std::max(0, ana_alan.y() + yari_asagi(ana_alan.height()) - BOY / 2));

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(18, 18, 18, 0);
    duzen->setSpacing(0);

    auto* baslik = new QLabel(QStringLiteral("⚙  Ayarlar"), this);
    baslik->setFont(yazi_tipi(16, true));
    baslik->setStyleSheet(yazi_rengi(u"#2C3E50"));
    baslik->setAlignment(Qt::AlignHCenter);
    duzen->addWidget(baslik);
    duzen->addSpacing(4 + 8);

    auto* kutu = new QFrame(this);
    kutu->setObjectName(QStringLiteral("kutu"));
    kutu->setStyleSheet(QStringLiteral("QFrame#kutu { background: #F8FAFC; border: 1px solid #CBD5E0;"
                                       " border-radius: 10px; }"));
    auto* kutu_duzeni = new QVBoxLayout(kutu);
    kutu_duzeni->setContentsMargins(16, 14, 16, 14);
    kutu_duzeni->setSpacing(0);
    maas_anahtari = new Anahtar(QStringLiteral("  Maaş Evrak sekmesini göster"), RENK.maas, kutu);
    maas_anahtari->setFont(yazi_tipi(13));
    maas_anahtari->setChecked(ana._maas_acik());
    connect(maas_anahtari, &Anahtar::toggled, &ana, [&ana](bool acik) { ana._maas_sekmesi_degistir(acik); });
    kutu_duzeni->addWidget(maas_anahtari, 0, Qt::AlignLeft);
    kutu_duzeni->addSpacing(4);
    auto* aciklama = new QLabel(QStringLiteral("Okul maaş evraklarını türe göre birleştirip HYS için\n"
                                               "sıkıştıran sekmedir. Bu işi yapmıyorsanız kapalı kalsın.\n"
                                               "Değişiklik hemen uygulanır ve hatırlanır."),
                                kutu);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    aciklama->setFont(yazi_tipi(11));
    aciklama->setStyleSheet(yazi_rengi(GRI45) + QStringLiteral(" background: transparent; border: none;"));
    aciklama->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aciklama->setContentsMargins(2, 0, 0, 0);   // 18 px from the box's edge, the switch 16
    kutu_duzeni->addWidget(aciklama, 0, Qt::AlignLeft);

    kutu_duzeni->addSpacing(14);
    klasor_anahtari = new Anahtar(QStringLiteral("  Kaydettikten sonra klasörü aç"), RENK.ayir, kutu);
    klasor_anahtari->setFont(yazi_tipi(13));
    klasor_anahtari->setChecked(ana.ayarlar()._ayar_oku(KAYIT_KLASORU_AYARI, false));
    connect(klasor_anahtari, &Anahtar::toggled, &ana,
            [&ana](bool acik) { ana.ayarlar()._ayar_yaz(KAYIT_KLASORU_AYARI, acik); });
    kutu_duzeni->addWidget(klasor_anahtari, 0, Qt::AlignLeft);
    kutu_duzeni->addSpacing(4);
    auto* klasor_aciklama = new QLabel(QStringLiteral("Düzenle & Ayır'da kaydedilen dosyaların klasörü açılır."), kutu);
    klasor_aciklama->setFont(yazi_tipi(11));
    klasor_aciklama->setStyleSheet(aciklama->styleSheet());
    klasor_aciklama->setContentsMargins(2, 0, 0, 0);
    kutu_duzeni->addWidget(klasor_aciklama, 0, Qt::AlignLeft);
    duzen->addWidget(kutu);
    duzen->addSpacing(8 + 4);

    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setFixedWidth(110);
    kapat->setStyleSheet(dolgulu_dugme_stili(RENK.notr, 8));
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
    duzen->addWidget(kapat, 0, Qt::AlignHCenter);
    // The button stands right under the box; the window's spare height is below it.
    duzen->addSpacing(14);
    duzen->addStretch(1);

    // The version, the licence and where the source is, at the foot of the window.
    auto* surum = new QLabel(QString::fromStdString(surum_satiri()), this);
    surum->setObjectName(QStringLiteral("surum"));
    surum->setTextFormat(Qt::PlainText);
    surum->setWordWrap(true);
    surum->setTextInteractionFlags(Qt::TextSelectableByMouse);
    surum->setFont(yazi_tipi(10));
    surum->setStyleSheet(yazi_rengi(GRI45));
    surum->setAlignment(Qt::AlignHCenter);
    duzen->addWidget(surum);
    duzen->addSpacing(6);

    show();
}

} // namespace nurvela
