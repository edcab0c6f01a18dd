// The settings window's layout: "Kapat" stands right under the box, and the
// window's spare height lies below the button, with the version line at its foot.
// The document-photo setting's way from the window into the file and the converter.

#include "kabuk_ortami.hpp"

#include "app/anahtar.hpp"
#include "app/ayarlar_penceresi.hpp"
#include "app/baslangic.hpp"
#include "app/nurvela_ui.hpp"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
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

// The document-photo switch and its look: stored at once beside the keys already
// in the file, handed to the converter at once (the look alone while the switch
// is off: only the organizer's command uses it then), and shown again by the
// next window and the next start.
TEST(AyarlarPenceresi, BelgeFotografiAyariSaklanirVeGeriGelir)
{
    AppdataKlasoru appdata;
    fs::create_directories(baslangic().AYAR_KLASORU);
    dosya_yaz(baslangic().AYAR_DOSYASI, R"({"onizleme_acik": true, "maas_sekmesi": false})");
    auto ui = std::make_unique<NurvelaUI>(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    const auto donusturucuye_gecen = [&] { return ui->donusturucu()->belge_duzeltme(); };
    QPointer<AyarlarPenceresi> p = new AyarlarPenceresi(*ui);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    // Missing keys: off, in grey.
    EXPECT_FALSE(p->belge_anahtari->isChecked());
    EXPECT_TRUE(p->gri_dugmesi->isChecked());
    EXPECT_EQ(donusturucuye_gecen(), std::nullopt);

    QTest::mouseClick(p->siyah_beyaz_dugmesi, Qt::LeftButton);
    EXPECT_EQ(donusturucuye_gecen(), std::nullopt);
    QTest::mouseClick(p->belge_anahtari, Qt::LeftButton);
    EXPECT_EQ(donusturucuye_gecen(), BelgeGorunumu::siyah_beyaz);
    QTest::mouseClick(p->gri_dugmesi, Qt::LeftButton);
    EXPECT_EQ(donusturucuye_gecen(), BelgeGorunumu::gri);
    QTest::mouseClick(p->siyah_beyaz_dugmesi, Qt::LeftButton);
    EXPECT_EQ(dosya_oku(baslangic().AYAR_DOSYASI), "{\n"
                                                   "  \"onizleme_acik\": true,\n"
                                                   "  \"maas_sekmesi\": false,\n"
                                                   "  \"belge_gorunumu\": \"siyah-beyaz\",\n"
                                                   "  \"belge_fotograflarini_duzelt\": true\n"
                                                   "}");
    p->close();

    // The next start hands the stored choice to its converter before any page loads.
    ui = std::make_unique<NurvelaUI>(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    EXPECT_EQ(donusturucuye_gecen(), BelgeGorunumu::siyah_beyaz);
    p = new AyarlarPenceresi(*ui);
    EXPECT_TRUE(p->belge_anahtari->isChecked());
    EXPECT_TRUE(p->siyah_beyaz_dugmesi->isChecked());
    QTest::mouseClick(p->belge_anahtari, Qt::LeftButton);
    EXPECT_EQ(donusturucuye_gecen(), std::nullopt);
    p->close();
}
