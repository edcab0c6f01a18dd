// What the user sees of failures and progress: reasons, the result label, the
// failure window, toasts, status texts and progress bars from other threads.

#include "app/durum.hpp"
#include "kabuk_ortami.hpp"

#include "app/baslangic.hpp"
#include "app/hata_metni.hpp"
#include "app/hata_penceresi.hpp"
#include "app/toast.hpp"
#include "app/yukleme_sonucu.hpp"
#include "donusturucu/donusum_hatasi.hpp"
#include "pdf/hata.hpp"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Takes the concrete type, because make_exception_ptr copies the static type it is given. Through
// a std::exception reference the object would be sliced, and the type name expected in the reasons
// would be lost.
template <class E>
std::exception_ptr hata(const E& e)
{
    return std::make_exception_ptr(e);
}

// Moves on by one character after each hit, so overlapping hits count as well: "aa" is found twice
// in "aaa".
int sayi(const std::string& metin, const std::string& parca)
{
    int n = 0;
    for (auto yer = metin.find(parca); yer != std::string::npos; yer = metin.find(parca, yer + 1))
        ++n;
    return n;
}

} // namespace

TEST(HataMetni, SebepKisaVeKullaniciyaGoreHerCagriBirGirdiBirakir)
{
    AppdataKlasoru appdata;
    const std::string uzun(350, 'u');
    // A DonusumHatasi shows its message alone, trimmed, or "Bilinmeyen hata" if nothing is left;
    // the other two types here get their name in front, even with an empty message. The cut falls
    // at 300 characters, not bytes: 299 "a" and "ğğ" make 301 characters, of which one "ğ" stays,
    // and no letter is split in its UTF-8 form.
    const struct {
        std::exception_ptr hata;
        QString beklenen;
    } durumlar[] = {
        {hata(DonusumHatasi("  Dosya bozuk.  ")), "Dosya bozuk."},
        {hata(DonusumHatasi(" \n ")), "Bilinmeyen hata"},
        {hata(DonusumHatasi(uzun)), QString::fromStdString(uzun.substr(0, 300))},
        {hata(pdf::PdfHatasi("cannot open")), "PdfHatasi: cannot open"},
        {hata(std::runtime_error("")), "runtime_error: "},
        {hata(DonusumHatasi(std::string(299, 'a') + "ğğ")), QString(299, 'a') + "ğ"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(_hata_metni("a.pdf", d.hata), d.beklenen);
    // One entry for each of the six rows, also where the reason was cut or replaced. The count is
    // exact because the test has its own settings folder and so starts without a log.
    EXPECT_EQ(sayi(dosya_oku(baslangic().HATA_GUNLUGU), "  |  Yükleme: a.pdf\n"), 6);
}

TEST(YuklemeSonucu, HatalarlaTiklanabilirTemizSonuclaDuzOlur)
{
    SahteKabuk kabuk;
    QLabel etiket;
    const Basarisizlar iki = {{"a.docx", "Word yok."}, {"b.pdf", "PdfHatasi: bozuk"}};

    kabuk._yukleme_sonucu_goster(&etiket, "✔ 3 sayfa eklendi", iki);
    EXPECT_EQ(etiket.text(), "✔ 3 sayfa eklendi  ·  ⚠ 2 dosya alınamadı (ayrıntı için tıklayın)");
    EXPECT_TRUE(etiket.styleSheet().contains(RENK.uyari));
    EXPECT_EQ(etiket.cursor().shape(), Qt::PointingHandCursor);
    ASSERT_EQ(kabuk.hata_pencereleri.size(), 1u);   // opened at once

    // The label keeps the list after the first window: a click asks for a second one with the same
    // failures in the same order.
    QTest::mouseClick(&etiket, Qt::LeftButton);
    ASSERT_EQ(kabuk.hata_pencereleri.size(), 2u);
    EXPECT_EQ(kabuk.hata_pencereleri[1][1].isim, "b.pdf");

    // The same label is used again with no failures, so the colour, the cursor and the click from
    // the previous result must all be taken back.
    kabuk._yukleme_sonucu_goster(&etiket, "✔ 1 sayfa eklendi", {});
    EXPECT_EQ(etiket.text(), "✔ 1 sayfa eklendi");
    EXPECT_TRUE(etiket.styleSheet().contains(RENK.basari));
    EXPECT_EQ(etiket.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(tiklanabilir_mi(&etiket));
    // Checks the effect as well as the flag: a click now opens nothing, and the count stays at 2.
    QTest::mouseClick(&etiket, Qt::LeftButton);
    EXPECT_EQ(kabuk.hata_pencereleri.size(), 2u);
}

TEST(HataPenceresi, BaslikKartlarVeGunlukDugmesi)
{
    AppdataKlasoru appdata;
    SahteKabuk kabuk;
    // The window gets the opening of the log as a callback, so the fake shell can record which
    // file was opened and which toast was shown.
    QPointer<HataPenceresi> p = new HataPenceresi(
        kabuk.pencere(), {{"a.docx", "Word yok."}, {"b.pdf", "PdfHatasi: bozuk"}}, [&] { kabuk._hata_gunlugunu_ac(); });
    EXPECT_EQ(p->windowTitle(), "Alınamayan Evraklar");
    EXPECT_EQ(p->size(), QSize(620, 360));
    EXPECT_TRUE(p->isModal());
    EXPECT_EQ(p->findChild<QLabel*>("baslik")->text(), "⚠  2 evrak eklenemedi");
    QStringList metinler;
    for (QLabel* l : p->findChildren<QLabel*>())
        metinler << l->text();
    EXPECT_TRUE(metinler.contains("📄  a.docx"));
    EXPECT_TRUE(metinler.contains("PdfHatasi: bozuk"));

    // No log yet: the button writes the first entry and opens the file.
    ASSERT_FALSE(fs::exists(baslangic().HATA_GUNLUGU));
    QTest::mouseClick(p->findChild<QPushButton*>("gunluk"), Qt::LeftButton);
    EXPECT_NE(dosya_oku(baslangic().HATA_GUNLUGU).find("  |  Günlük ilk kez açıldı\nkayıt yok\n"), std::string::npos);
    EXPECT_EQ(kabuk.sahte_diyaloglar().acilanlar(), std::vector<fs::path>{baslangic().HATA_GUNLUGU});
    EXPECT_TRUE(kabuk.toastlar.empty());

    // The system refuses: a warning toast.
    kabuk.sahte_diyaloglar().acma_basarili = false;
    QTest::mouseClick(p->findChild<QPushButton*>("gunluk"), Qt::LeftButton);
    ASSERT_EQ(kabuk.toastlar.size(), 1u);
    EXPECT_EQ(kabuk.toastlar[0].mesaj, "Günlük dosyası açılamadı");
    EXPECT_EQ(kabuk.toastlar[0].renk, RENK.uyari);

    // Closing also deletes the window, but not necessarily within the click, hence the wait on the
    // guarded pointer.
    QTest::mouseClick(p->findChild<QPushButton*>("kapat"), Qt::LeftButton);
    EXPECT_TRUE(bekle([&] { return p.isNull(); }));
}

TEST(Toast, UzunMetinSarilirEkraninAltindan80PiksellikYerdeDururVeKendiKapanir)
{
    QWidget ana;
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    QPointer<Toast> kisa = new Toast(&ana, "Kısa");
    QPointer<Toast> uzun = new Toast(&ana, QString("Uzun bir uyarı metni ").repeated(12), RENK.tehlike);
    for (Toast* t : {kisa.data(), uzun.data()}) {
        EXPECT_TRUE(t->isVisible());
        // The bottom edge is what stays fixed, so a taller toast grows upwards.
        EXPECT_EQ(t->y() + t->height(), ekran.height() - 80);
        // Compared in doubled units, as a centre can fall on half a pixel. On a screen 800 wide, a
        // toast of 561 stands at x = 119, and 2 * 119 + 561 = 799 is off by the 1 that is allowed.
        EXPECT_LE(std::abs(t->x() * 2 + t->width() - ekran.width()), 1);
    }
    EXPECT_EQ(kisa->mesaj(), "Kısa");
    EXPECT_EQ(kisa->renk(), RENK.basari);
    // Long text reaches a fixed width and then wraps, so from there on only the height grows.
    EXPECT_EQ(uzun->width(), 500 + 60);
    EXPECT_GT(uzun->height(), kisa->height());
    // Toasts made directly, without ToastKuyrugu, do not wait for each other; both are up at once.
    EXPECT_EQ(gorunen_toastlar().size(), 2u);

    // Still up after 3 seconds and gone within the next 2, which puts the life of a toast between
    // about 3 and 5 seconds without relying on an exact time.
    EXPECT_FALSE(bekle([&] { return kisa.isNull(); }, std::chrono::milliseconds(3000)));
    EXPECT_TRUE(bekle([&] { return kisa.isNull() && uzun.isNull(); }, std::chrono::milliseconds(2000)));
}

// Toasts one after the other: the one up gives way to the next after the short
// time, the last stays its full time, and the same toast asked for again (a key
// pressed again and again) is not queued twice.
TEST(Toast, SirayaGirerUstUsteBinmez)
{
    QWidget ana;
    ToastKuyrugu kuyruk;
    // Of four requests two remain: the second "bir" repeats the toast that is up, the second "iki"
    // the one that is waiting. One is shown and bekleyen() is 1.
    kuyruk.goster(&ana, "bir", RENK.uyari);
    kuyruk.goster(&ana, "bir", RENK.uyari);
    kuyruk.goster(&ana, "iki", RENK.basari);
    kuyruk.goster(&ana, "iki", RENK.basari);
    ASSERT_EQ(gorunen_toastlar().size(), 1u);
    EXPECT_EQ(gorunen_toastlar()[0]->mesaj(), "bir");
    EXPECT_EQ(kuyruk.bekleyen(), 1u);
    EXPECT_TRUE(bekle([] { return gorunen_toastlar().size() == 1 && gorunen_toastlar()[0]->mesaj() == "iki"; },
                      std::chrono::milliseconds(ToastKuyrugu::KISA_SURE_MS + 1000)));
    EXPECT_EQ(kuyruk.bekleyen(), 0u);
    // With nothing waiting behind it, the last toast must not be cut short: it is still there
    // after 2.5 seconds and gone within 2 more.
    EXPECT_FALSE(bekle([] { return gorunen_toastlar().empty(); }, std::chrono::milliseconds(2500)));
    EXPECT_TRUE(bekle([] { return gorunen_toastlar().empty(); }, std::chrono::milliseconds(2000)));
}

// Qt's own texts speak Turkish, whatever the system's language.
TEST(Uygulama, QtMetinleriTurkce)
{
    QDialogButtonBox kutu(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    // Qt may put a "&" for the keyboard shortcut into the button's text; it is removed so that
    // only the word is compared.
    EXPECT_EQ(kutu.button(QDialogButtonBox::Cancel)->text().remove('&'), "İptal");
    EXPECT_EQ(kutu.button(QDialogButtonBox::Open)->text().remove('&'), "Aç");
}

TEST(DurumVeIlerleme, ArkaPlandanGonderilirSilinmisEtiketteSessizKalir)
{
    SahteKabuk kabuk;
    QWidget satir;
    auto* duzen = new QHBoxLayout(&satir);
    // No spacing of the layout's own, so the only gaps around the bar are the spacer items checked
    // below.
    duzen->setSpacing(0);
    duzen->addWidget(new QLabel("önce", &satir));
    duzen->addStretch(1);
    auto* bar = new QProgressBar(&satir);
    bar->hide();
    QLabel etiket;
    auto* silinecek = new QLabel;

    // The handles are taken on the UI thread, as a page does when it starts a job.
    const UiKanali kanal = kabuk.ui_kanali();
    const QPointer<QLabel> etiket_h(&etiket), silinecek_h(silinecek);
    const QPointer<QProgressBar> bar_h(bar);
    // The thread is joined before the label is deleted, so its update is already queued when the
    // label goes. Processing the queue afterwards must skip that update and still carry out the
    // others.
    std::thread([&] {
        _durum_asama(kanal, etiket_h, "⏳ a.docx çevriliyor…");
        _durum_asama(kanal, silinecek_h, "boşa");
        _progress(kanal, bar_h, 0.25);
    }).join();
    delete silinecek;
    kabuk.kuyrugu_isle();
    EXPECT_EQ(etiket.text(), "⏳ a.docx çevriliyor…");
    EXPECT_TRUE(etiket.styleSheet().contains(GRI50));
    // The row is never shown, so isVisible() would be false in any case; isHidden() tells whether
    // the bar itself was hidden.
    EXPECT_FALSE(bar->isHidden());
    // After the widgets already in the row, before its closing stretch, 8 px on each side.
    ASSERT_EQ(duzen->indexOf(bar), 2);
    EXPECT_EQ(duzen->itemAt(1)->spacerItem()->sizeHint().width(), 8);
    EXPECT_EQ(duzen->itemAt(3)->spacerItem()->sizeHint().width(), 8);
    EXPECT_EQ(duzen->stretch(4), 1);
    // Compared as a share of the maximum, so the test does not depend on the range the bar uses.
    EXPECT_DOUBLE_EQ(double(bar->value()) / bar->maximum(), 0.25);

    _progress(kanal, bar_h, 1.0);
    kabuk.kuyrugu_isle();
    EXPECT_EQ(bar->value(), bar->maximum());
    // No value means no progress to show: the bar is hidden and taken out of the row, not set to
    // zero.
    _progress(kanal, bar_h, std::nullopt);
    kabuk.kuyrugu_isle();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(duzen->count(), 2);   // the bar and its spacings are out of the row

    // Shown again: placed once more, in the same spot.
    _progress(kanal, bar_h, 0.5);
    kabuk.kuyrugu_isle();
    EXPECT_EQ(duzen->indexOf(bar), 2);
    // Label, gap, bar, gap and stretch make 5. A spacing left over from the first time would raise
    // the count.
    EXPECT_EQ(duzen->count(), 5);
}
