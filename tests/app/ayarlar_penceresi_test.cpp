// The settings window's layout: "Kapat" stands right under the box, and the
// window's spare height lies below the button.

#include "kabuk_ortami.hpp"

#include "app/ayarlar_penceresi.hpp"
#include "app/nurvela_ui.hpp"

#include <QFrame>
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
    p->close();
}
