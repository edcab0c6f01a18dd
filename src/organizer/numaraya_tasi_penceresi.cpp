/*
 * Asks for a target position in a small fixed-size dialog and hands an accepted number to a
 * callback. The constructor builds and shows the window and returns at once. The button and the
 * Enter keys both lead to uygula(), which has sira_numarasi() check the text. A refused entry is
 * reported and the dialog stays open; an accepted one closes the dialog first and is passed on
 * afterwards.
 */
#include "organizer/numaraya_tasi_penceresi.hpp"

#include "app/geometri.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nurvela {

namespace {

constexpr int GENISLIK = 330;
constexpr int YUKSEKLIK = 160;
constexpr int ODAK_GECIKMESI_MS = 120;

} // namespace

std::optional<int> sira_numarasi(const QString& metin, int toplam)
{
    const QString s = metin.trimmed();
    // Nine digits give at most 999999999, which fits a 32-bit int, so the loop below cannot
    // overflow. Leading zeros count too: "0000000001" has ten characters and is refused although
    // its value is 1.
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    int deger = 0;
    for (QChar c : s) {
        // ASCII digits only: a sign, a decimal point, an inner space or a digit of another script
        // refuses the whole entry.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        deger = deger * 10 + (c.unicode() - '0');
    }
    // "0" passes the digit loop and is refused here. With a `toplam` of 0 no number is accepted.
    if (deger < 1 || deger > toplam)
        return std::nullopt;
    return deger;
}

NumarayaTasiPenceresi::NumarayaTasiPenceresi(QWidget* ana, int n, int toplam, std::function<void(int)> tasi,
                                             std::function<void(const QString&)> uyar)
    : QDialog(ana), toplam_(toplam), tasi_(std::move(tasi)), uyar_(std::move(uyar))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Numaraya Taşı"));
    setWindowModality(Qt::ApplicationModal);
    beyaz_zemin(this);
    setFixedSize(GENISLIK, YUKSEKLIK);
    // `ana` must not be null, since its position and size are read here. The max() keeps the
    // corner from negative coordinates when the parent is smaller than the dialog or partly off
    // the screen.
    const QPoint sol_ust = ana->mapToGlobal(QPoint(0, 0));
    move(std::max(0, sol_ust.x() + yari_asagi(ana->width()) - GENISLIK / 2),
         std::max(0, sol_ust.y() + yari_asagi(ana->height()) - YUKSEKLIK / 2));

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addSpacing(16);
    auto* baslik = new QLabel(QStringLiteral("🔢  %1 sayfa taşınacak").arg(n), this);
    baslik->setFont(yazi_tipi(15, true));
    baslik->setStyleSheet(yazi_rengi(RENK.ayir));
    duzen->addWidget(baslik, 0, Qt::AlignHCenter);
    duzen->addSpacing(2);
    auto* soru = new QLabel(QStringLiteral("Kaçıncı sıraya gitsin?  (1 – %1)").arg(toplam), this);
    soru->setFont(yazi_tipi(13));
    soru->setStyleSheet(yazi_rengi(GRI40));
    duzen->addWidget(soru, 0, Qt::AlignHCenter);
    duzen->addSpacing(8);

    giris = new QLineEdit(this);
    giris->setFixedSize(110, 34);
    giris->setAlignment(Qt::AlignCenter);
    giris->setFont(yazi_tipi(15, true));
    giris->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #2C3E50; border: 2px solid %1;"
                                        " border-radius: 6px; }")
                             .arg(QLatin1String(RENK.ayir)));
    duzen->addWidget(giris, 0, Qt::AlignHCenter);
    duzen->addSpacing(8 + 2);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addStretch(1);
    // Each call also appends its button to the row, so the order of the two calls below is the
    // order on screen.
    const auto dugme = [&](const QString& metin, int genislik, const char* renk) {
        auto* d = new QPushButton(metin, this);
        d->setFixedWidth(genislik);
        d->setStyleSheet(dolgulu_dugme_stili(QLatin1String(renk), 6));
        d->setCursor(Qt::PointingHandCursor);
        d->setAutoDefault(false);   // Enter belongs to the dialog: it applies, whatever has the focus
        satir->addWidget(d);
        return d;
    };
    connect(dugme(QStringLiteral("➡ Taşı"), 100, RENK.ayir), &QPushButton::clicked, this, [this] { uygula(); });
    connect(dugme(QStringLiteral("Vazgeç"), 90, RENK.notr), &QPushButton::clicked, this, &QWidget::close);
    satir->addStretch(1);
    duzen->addLayout(satir);
    duzen->addSpacing(10);
    duzen->addStretch(1);

    show();
    // The entry is the timer's context object: if the dialog is deleted before the delay ends, the
    // call is dropped and `g` is not used.
    QTimer::singleShot(ODAK_GECIKMESI_MS, giris, [g = giris] { g->setFocus(); });
}

void NumarayaTasiPenceresi::uygula()
{
    // Both callbacks are called unchecked, so the caller has to pass non-empty ones.
    const std::optional<int> v = sira_numarasi(giris->text(), toplam_);
    if (!v) {
        uyar_(QStringLiteral("1 ile %1 arasında bir sayı yazın").arg(toplam_));
        giris->clear();
        return;
    }
    const auto tasi = tasi_;   // the dialog is on its way out
    // Closing comes before the callback, so a window opened by the callback is not blocked by this
    // modal one.
    close();
    tasi(*v);
}

void NumarayaTasiPenceresi::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    // Neither Enter key is passed to QDialog, whose own handling would look for a default button
    // to click.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        uygula();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QDialog::keyPressEvent(olay);
    }
}

} // namespace nurvela
