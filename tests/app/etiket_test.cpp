// Labels that show what the user did not write — file names and failure reasons:
// a long word wraps inside the window instead of being cut off, and markup in a
// name shows as typed.

#include "kabuk_ortami.hpp"

#include "app/hata_penceresi.hpp"
#include "app/sarilan_etiket.hpp"
#include "app/toast.hpp"
#include "merge/birlestir_satiri.hpp"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace nurvela;
using namespace nurvela::test;

namespace {

const QString UZUN_AD = QString(196, QLatin1Char('a')) + QStringLiteral(".pdf");   // 200 characters, no space
const QString UZUN_SEBEP = QString(200, QLatin1Char('E'));
const QString ETIKETLI_AD = QStringLiteral("<b>x</b>.pdf");

// Where `w` lies in its window's coordinates.
QRect penceredeki_yeri(QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The rightmost column and the lowest row, in the label's coordinates, where its
// text left ink: the window is painted whole, its grounds are light and the
// texts dark or coloured.
QPoint en_uzak_murekkep(QWidget* w)
{
    const QImage resim = w->window()->grab().toImage();
    const QRect alan = penceredeki_yeri(w);
    QPoint uzak(-1, -1);
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (qGray(resim.pixel(x, y)) < 200)
                uzak = {std::max(uzak.x(), x - alan.left()), std::max(uzak.y(), y - alan.top())};
    return uzak;
}

} // namespace

TEST(HataPenceresi, BosluksuzUzunAdVeSebepPencereninIcindeSarilirTamKalir)
{
    QWidget ana;
    const Basarisizlar liste = {{UZUN_AD, UZUN_SEBEP}, {ETIKETLI_AD, "PdfHatasi: <i>bozuk</i>"}};
    QPointer<HataPenceresi> p = new HataPenceresi(&ana, liste, {});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));

    const auto isimler = p->findChildren<SarilanEtiket*>("isim");
    const auto sebepler = p->findChildren<SarilanEtiket*>("sebep");
    ASSERT_EQ(isimler.size(), 2);
    ASSERT_EQ(sebepler.size(), 2);
    const QRect pencere = p->rect();
    for (SarilanEtiket* l : {isimler[0], sebepler[0]}) {
        EXPECT_TRUE(pencere.contains(penceredeki_yeri(l))) << penceredeki_yeri(l).right();
        EXPECT_GE(l->height(), 2 * l->fontMetrics().lineSpacing());   // several lines, not one cut line
        EXPECT_GT(en_uzak_murekkep(l).y(), l->fontMetrics().lineSpacing());   // and the later lines are drawn
    }
    EXPECT_EQ(isimler[0]->text(), QStringLiteral("📄  ") + UZUN_AD);
    EXPECT_EQ(sebepler[0]->text(), UZUN_SEBEP);
    EXPECT_FALSE(p->findChild<QScrollArea*>("liste")->horizontalScrollBar()->isVisible());
    // The reason's lines stop at 520 px though its card is wider.
    EXPECT_GT(sebepler[0]->width(), 520);
    EXPECT_LE(en_uzak_murekkep(sebepler[0]).x(), 520);

    // Markup in a name or a reason is shown as typed.
    EXPECT_EQ(isimler[1]->text(), QStringLiteral("📄  ") + ETIKETLI_AD);
    for (SarilanEtiket* l : {isimler[1], sebepler[1]}) {
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_GE(l->sizeHint().width(), l->fontMetrics().horizontalAdvance(l->text()) - 1);
    }
    p->close();
}

TEST(BirlestirSatiri, EtiketliDosyaAdiYazildigiGibiGorunur)
{
    BirlestirSatiri satir(0, ETIKETLI_AD, 3, {});
    auto* ad = satir.findChild<QLabel*>("ad");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->text(), ETIKETLI_AD);
    EXPECT_EQ(ad->textFormat(), Qt::PlainText);
    // As rich text the tags would vanish and "x.pdf" alone would need less room.
    EXPECT_GE(ad->sizeHint().width(), ad->fontMetrics().horizontalAdvance(ETIKETLI_AD));
}

TEST(Toast, BosluksuzUzunMetin500PikseldeSarilirTamKalir)
{
    QWidget ana;
    QPointer<Toast> t = new Toast(&ana, UZUN_AD, RENK.tehlike);
    auto* etiket = t->findChild<SarilanEtiket*>();
    ASSERT_NE(etiket, nullptr);
    EXPECT_EQ(t->mesaj(), UZUN_AD);
    EXPECT_EQ(t->width(), 500 + 60);
    EXPECT_EQ(etiket->width(), 500);
    EXPECT_GE(etiket->height(), 3 * etiket->fontMetrics().lineSpacing());
    EXPECT_GE(t->height(), etiket->height() + 30);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(t->geometry()));
    t->close();
}

TEST(SarilanEtiket, KisaMetinTekSatirdaSozcuklerBosluktanSarilir)
{
    SarilanEtiket kisa(QStringLiteral("Word yok."), 520);
    const QFontMetrics fm = kisa.fontMetrics();
    EXPECT_LT(kisa.sizeHint().height(), fm.height() * 3 / 2);
    EXPECT_LE(std::abs(kisa.sizeHint().width() - fm.horizontalAdvance(kisa.text())), 1);
    // Words break at their spaces while they can: "bbb" goes whole to line two.
    SarilanEtiket sozcukler(QStringLiteral("aaa bbb"), fm.horizontalAdvance(QStringLiteral("aaa bb")));
    EXPECT_GT(sozcukler.sizeHint().height(), fm.height() * 3 / 2);
    EXPECT_LT(sozcukler.sizeHint().height(), fm.height() * 5 / 2);
    EXPECT_LE(sozcukler.sizeHint().width(), fm.horizontalAdvance(QStringLiteral("aaa ")) + 1);
    // A word longer than any line starts beside what comes before it: "a" + 50
    // "b" at 20 "b" a line takes three lines, not "a" alone and three more.
    const int yirmi_b = fm.horizontalAdvance(QString(20, QLatin1Char('b')));
    SarilanEtiket uzun(QStringLiteral("a ") + QString(50, QLatin1Char('b')), yirmi_b);
    EXPECT_GT(uzun.sizeHint().height(), fm.height() * 5 / 2);
    EXPECT_LT(uzun.sizeHint().height(), fm.height() * 7 / 2);
}
