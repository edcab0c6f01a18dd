/*
 * Builds one card of the merge list as a single horizontal row, laid out left to right in the
 * constructor. The card keeps no state of its own and knows nothing of the list: a click on one of
 * its buttons runs the closure the caller passed in. It has no way to change its number or texts
 * later, so a changed list needs new cards.
 */
#include "merge/birlestir_satiri.hpp"

#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace nurvela {

namespace {

// The parent `ust` owns the button, so callers keep no pointer for deletion.
QPushButton* kucuk_dugme(const QString& metin, const QString& stil, QWidget* ust)
{
    auto* d = new QPushButton(metin, ust);
    d->setFixedSize(26, 26);
    d->setStyleSheet(stil);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

} // namespace

BirlestirSatiri::BirlestirSatiri(int sira, const QString& isim, int sayfa_sayisi, Eylemler eylemler,
                                 const QString& notu)
{
    setObjectName(QStringLiteral("birlestirSatiri"));
    // The selector names this object, so the border and background stay on the card and do not
    // spread to the labels and buttons inside it.
    setStyleSheet(QStringLiteral("#birlestirSatiri { background: %1; border: 1px solid %2; border-radius: 6px; }")
                      .arg(QString::fromUtf8(RENK.havuz_bg), QString::fromUtf8(RENK.havuz_bc)));
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(8, 6, 8, 6);
    satir->setSpacing(0);

    auto* rozet = new QLabel(QStringLiteral(" %1 ").arg(sira + 1), this);
    rozet->setFixedWidth(28);
    rozet->setAlignment(Qt::AlignCenter);
    rozet->setFont(yazi_tipi(11, true));
    rozet->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 4px; padding: 2px 0;")
                             .arg(QString::fromUtf8(RENK.birlestir)));
    satir->addWidget(rozet);

    auto* ad = new QLabel(isim, this);
    ad->setObjectName(QStringLiteral("ad"));
    ad->setTextFormat(Qt::PlainText);   // a file name, never markup
    ad->setStyleSheet(yazi_rengi(GRI20));
    ad->setFont(yazi_tipi(13));
    satir->addSpacing(10);
    // Stretch 1 gives the name all spare width, which pushes the note, page count and buttons to
    // the right edge.
    satir->addWidget(ad, 1);
    satir->addSpacing(10);
    // Without a note neither the label nor its gap is added, so the page count follows the name
    // directly.
    if (!notu.isEmpty()) {
        auto* not_etiketi = new QLabel(QStringLiteral("⚠ ") + notu, this);
        not_etiketi->setObjectName(QStringLiteral("not"));
        not_etiketi->setTextFormat(Qt::PlainText);
        not_etiketi->setFont(yazi_tipi(11));
        not_etiketi->setStyleSheet(yazi_rengi(QString::fromUtf8(RENK.uyari)));
        satir->addWidget(not_etiketi);
        satir->addSpacing(10);
    }

    auto* sayfa = new QLabel(QStringLiteral("%1 s.").arg(sayfa_sayisi), this);
    sayfa->setFont(yazi_tipi(11));
    sayfa->setStyleSheet(yazi_rengi(GRI50));
    satir->addWidget(sayfa);

    const QString ok_stili =
        QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; border-radius: 4px; color: #7F8C8D; }"
                       " QPushButton:hover { background: #EEF2F5; }")
            .arg(QString::fromUtf8(RENK.havuz_bc));
    auto* yukari = kucuk_dugme(QStringLiteral("↑"), ok_stili, this);
    auto* asagi = kucuk_dugme(QStringLiteral("↓"), ok_stili, this);
    auto* sil = kucuk_dugme(QStringLiteral("✕"),
                            QStringLiteral("QPushButton { background: %1; border: none; border-radius: 4px; color: white; }"
                                           " QPushButton:hover { background: #c0392b; }")
                                .arg(QString::fromUtf8(RENK.tehlike)),
                            this);
    // The closures are moved out of the by-value parameter into the connections, which end with
    // the card. All three must be set: clicking a button with an empty std::function throws
    // std::bad_function_call.
    connect(yukari, &QPushButton::clicked, this, std::move(eylemler.yukari));
    connect(asagi, &QPushButton::clicked, this, std::move(eylemler.asagi));
    connect(sil, &QPushButton::clicked, this, std::move(eylemler.sil));
    satir->addSpacing(2);
    satir->addWidget(yukari);
    satir->addSpacing(4);
    satir->addWidget(asagi);
    satir->addSpacing(4);
    satir->addWidget(sil);
}

} // namespace nurvela
