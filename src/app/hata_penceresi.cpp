/*
 * Builds the modal window that lists refused inputs. The constructor lays out a heading with the
 * count, a scrolling column with one card per entry and a row of two buttons, then shows the
 * result. The list is read only during construction, so the caller may drop it afterwards. Qt's
 * parent links own the widgets, which go when the window is deleted.
 */
#include "app/hata_penceresi.hpp"

#include "app/renk.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/stil.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nurvela {

namespace {

QFrame* kart(const Basarisiz& b, QWidget* ust)
{
    auto* k = new QFrame(ust);
    k->setObjectName(QStringLiteral("kart"));
    // Selecting by object name keeps the border and background on the card itself: a plain QFrame
    // rule would also reach child frames, QLabel included.
    k->setStyleSheet(QStringLiteral("QFrame#kart { background: white; border: 1px solid #E2E8F0; border-radius: 6px; }"));
    auto* d = new QVBoxLayout(k);
    d->setContentsMargins(10, 6, 10, 6);
    d->setSpacing(2);
    // A name or a reason may be one long word; both wrap inside it rather than
    // run past the card.
    auto* isim = new SarilanEtiket(QStringLiteral("📄  ") + b.isim, 0, k);
    isim->setObjectName(QStringLiteral("isim"));
    isim->setFont(yazi_tipi(12, true));
    isim->setStyleSheet(yazi_rengi(u"#2C3E50"));
    auto* sebep = new SarilanEtiket(b.sebep, 520, k);
    sebep->setObjectName(QStringLiteral("sebep"));
    sebep->setFont(yazi_tipi(11));
    sebep->setStyleSheet(yazi_rengi(RENK.tehlike));
    d->addWidget(isim);
    d->addWidget(sebep);
    return k;
}

} // namespace

HataPenceresi::HataPenceresi(QWidget* ust, const Basarisizlar& basarisizlar, std::function<void()> gunlugu_ac)
    : QDialog(ust)
{
    // Closing deletes the object, so it has to be made with new, and a bare pointer to it must not
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Alınamayan Evraklar"));
    // show() returns at once, unlike exec(), so the blocking of the other windows comes from this
    // setting, which must be made before the window is shown.
    setWindowModality(Qt::ApplicationModal);
    resize(620, 360);
    beyaz_zemin(this);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(14, 14, 14, 12);
    duzen->setSpacing(0);

    auto* baslik = new QLabel(QStringLiteral("⚠  %1 evrak eklenemedi").arg(basarisizlar.size()), this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setFont(yazi_tipi(15, true));
    baslik->setStyleSheet(yazi_rengi(RENK.uyari));
    duzen->addWidget(baslik);
    duzen->addSpacing(6);

    auto* kaydirma = new QScrollArea(this);
    kaydirma->setWidgetResizable(true);
    kaydirma->setObjectName(QStringLiteral("liste"));
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea#liste { border: 1px solid #CBD5E0; background: %1; }")
                                .arg(RENK.havuz_bg));
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    auto* icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("icerik"));
    icerik->setStyleSheet(QStringLiteral("QWidget#icerik { background: %1; }").arg(RENK.havuz_bg));
    auto* liste = new QVBoxLayout(icerik);
    liste->setContentsMargins(3, 3, 3, 3);
    liste->setSpacing(6);
    for (const Basarisiz& b : basarisizlar)
        liste->addWidget(kart(b, icerik));
    // Takes the spare height, so that a few cards stay together at the top instead of being spread
    // over the list.
    liste->addStretch(1);
    kaydirma->setWidget(icerik);
    duzen->addWidget(kaydirma, 1);
    duzen->addSpacing(10);

    auto* alt = new QHBoxLayout;
    auto* gunluk = new QPushButton(QStringLiteral("📋 Hata Günlüğünü Aç"), this);
    gunluk->setObjectName(QStringLiteral("gunluk"));
    gunluk->setFixedWidth(160);
    // The usual side padding would clip the last letter at this fixed width.
    gunluk->setStyleSheet(dolgulu_dugme_stili(RENK.notr) + QStringLiteral(" QPushButton { padding: 0 2px; }"));
    // The callback is moved into the connection and lives as long as this window; an empty one
    // makes the button do nothing.
    connect(gunluk, &QPushButton::clicked, this, [f = std::move(gunlugu_ac)] {
        if (f)
            f();
    });
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setFixedWidth(90);
    kapat->setStyleSheet(dolgulu_dugme_stili(RENK.ayir));
    connect(kapat, &QPushButton::clicked, this, &QDialog::close);
    alt->addWidget(gunluk);
    alt->addStretch(1);
    alt->addWidget(kapat);
    duzen->addLayout(alt);

    show();
}

} // namespace nurvela
