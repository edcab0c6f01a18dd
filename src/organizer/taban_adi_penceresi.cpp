/*
 * Asks for a base name in a modal dialog and hands it back as the return value of a plain function
 * call. The button and Enter both lead to onayla, which checks the name and either shows the
 * reason and stays, or reports the name through onaylaninca and closes. Closing deletes the
 * dialog, and that deletion ends the nested event loop in taban_adi_sor, so the name has to travel
 * by the callback and not be read from the dialog afterwards.
 */
#include "organizer/taban_adi_penceresi.hpp"

#include "app/renk.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/stil.hpp"
#include "organizer/taban_adi.hpp"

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
    // Enter saves, as the button does.
    connect(giris_, &QLineEdit::returnPressed, this, [this] { onayla(); });
    duzen->addWidget(giris_, 0, Qt::AlignHCenter);

    // Why a typed name cannot be used; the dialog grows to show it.
    hata_ = new SarilanEtiket({}, 360, this);
    hata_->setFont(yazi_tipi(12));
    hata_->setStyleSheet(yazi_rengi(RENK.tehlike));
    hata_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Hidden, not just empty: onayla reads the hidden state to tell whether the dialog still has
    // its first height.
    hata_->hide();
    duzen->addSpacing(6);
    duzen->addWidget(hata_, 0, Qt::AlignHCenter);
    duzen->addSpacing(6);

    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setStyleSheet(dolgulu_dugme_stili(QLatin1String(RENK.basari)));
    kaydet->setCursor(Qt::PointingHandCursor);
    kaydet->setAutoDefault(false);   // Enter is the entry's
    connect(kaydet, &QPushButton::clicked, this, [this] { onayla(); });
    duzen->addWidget(kaydet, 0, Qt::AlignHCenter);
    duzen->addSpacing(12);
    duzen->addStretch(1);
}

void TabanAdiPenceresi::onayla()
{
    const QString ad = giris_->text().trimmed();
    // The default is put in before the check because taban_adi_sorunu refuses an empty name, while
    // the placeholder promises that the field may be left blank.
    const QString taban = ad.isEmpty() ? QStringLiteral("Evrak") : ad;
    if (const std::optional<std::string> sorun = taban_adi_sorunu(taban.toStdString())) {
        // The dialog stays, with the reason, for another name.
        hata_->setText(QString::fromStdString(*sorun));
        if (hata_->isHidden()) {
            hata_->show();
            // The size is fixed, so the layout cannot make room by itself. A reason that wraps to
            // 30 px at the label's width of 360 gives 165 + 30 + 6 = 201 px.
            setFixedSize(400, 165 + hata_->heightForWidth(360) + 6);
        }
        giris_->setFocus();
        giris_->selectAll();
        return;
    }
    taban_ = taban;
    if (onaylaninca)
        onaylaninca(taban);
    // Closing comes last: WA_DeleteOnClose makes it the start of the dialog's deletion.
    close();
}

std::optional<QString> taban_adi_sor(QWidget* ana)
{
    QPointer<TabanAdiPenceresi> pencere = new TabanAdiPenceresi(ana);
    // Stays without a value when the dialog is closed by its title bar, as only onayla calls the
    // callback.
    std::optional<QString> taban;
    // Read before the dialog is deleted: its destroyed signal comes too late.
    pencere->onaylaninca = [&taban](const QString& t) { taban = t; };
    QEventLoop dongu;
    // Waiting for destroyed covers every way out with one connection: "Kaydet", the title bar, and
    // the deletion of the parent window.
    QObject::connect(pencere, &QObject::destroyed, &dongu, &QEventLoop::quit);
    pencere->show();
    dongu.exec();
    return taban;
}

} // namespace nurvela
