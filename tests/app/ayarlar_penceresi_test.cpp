// The settings window's layout: "Kapat" stands right under the box, and the
// window's spare height lies below the button, with the version line at its foot.

#include "kabuk_ortami.hpp"

#include "app/ayarlar_penceresi.hpp"
#include "app/nurvela_ui.hpp"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace nurvela;
using namespace nurvela::test;

TEST(AyarlarPenceresi, KapatKutununHemenAltindaBosYerAltta)
{
    AppdataKlasoru appdata;
    NurvelaUI ui(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    QPointer<AyarlarPenceresi> p = new AyarlarPenceresi(ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    const QRect kutu = p->findChild<QFrame*>("kutu")->geometry();
    const QRect kapat = p->findChild<QPushButton*>("kapat")->geometry();
    EXPECT_EQ(kapat.top() - (kutu.bottom() + 1), 8 + 4);   // the box's 8 px below and the button's 4 above
    EXPECT_GT(p->height() - (kapat.bottom() + 1), 14);     // more than its own 14 px: the spare height
    EXPECT_LE(std::abs(kapat.center().x() - p->rect().center().x()), 1);
    // The version line sits at the foot, under the button, whole.
    const QLabel* surum = p->findChild<QLabel*>("surum");
    EXPECT_TRUE(surum->text().startsWith(QStringLiteral("Nurvela "))) << surum->text().toStdString();
    EXPECT_GT(surum->geometry().top(), kapat.bottom());
    EXPECT_LE(surum->geometry().bottom(), p->height());
    EXPECT_GE(surum->height(), surum->heightForWidth(surum->width()));
    p->close();
}
