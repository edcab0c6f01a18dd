#include "organizer/taban_adi_penceresi.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace nurvela {

TabanAdiPenceresi::TabanAdiPenceresi(QWidget* ana) : QWidget(ana, Qt::Dialog)
{
    setObjectName(QStringLiteral("tabanAdiPenceresi"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Dosya Adı Belirle"));
    setFixedSize(400, 165);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 18, 0, 0);
    duzen->setSpacing(0);
    auto* aciklama =
        new QLabel(QStringLiteral("Taban adını girin:\n(Örn: Rapor_001.pdf, Rapor_002.pdf olarak kaydedilir)"), this);
    aciklama->setAlignment(Qt::AlignCenter);
    aciklama->setFont(yazi_tipi(13));
    duzen->addWidget(aciklama);
    duzen->addSpacing(8);

    giris_ = new QLineEdit(this);
    giris_->setFixedWidth(300);
    giris_->setPlaceholderText(QStringLiteral("Dosya adı yazın... (Boş bırakılabilir)"));
    duzen->addWidget(giris_, 0, Qt::AlignHCenter);
    duzen->addSpacing(12);

    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setStyleSheet(dolgulu_dugme_stili(QLatin1String(RENK.basari)));
    kaydet->setCursor(Qt::PointingHandCursor);
    kaydet->setAutoDefault(false);   // no key is bound here: only the button saves
    connect(kaydet, &QPushButton::clicked, this, [this] { onayla(); });
    duzen->addWidget(kaydet, 0, Qt::AlignHCenter);
    duzen->addSpacing(12);
    duzen->addStretch(1);
}

void TabanAdiPenceresi::onayla()
{
    const QString ad = giris_->text().trimmed();
    taban_ = ad.isEmpty() ? QStringLiteral("Evrak") : ad;
    close();
}

std::optional<QString> taban_adi_sor(QWidget* ana)
{
    QPointer<TabanAdiPenceresi> pencere = new TabanAdiPenceresi(ana);
    std::optional<QString> taban;
    // Read before the dialog is deleted: its destroyed signal comes too late.
    QObject::connect(pencere->findChild<QPushButton*>(), &QPushButton::clicked, pencere,
                     [&taban, p = pencere.data()] { taban = p->taban(); });
    QEventLoop dongu;
    QObject::connect(pencere, &QObject::destroyed, &dongu, &QEventLoop::quit);
    pencere->show();
    dongu.exec();
    return taban;
}

} // namespace nurvela
