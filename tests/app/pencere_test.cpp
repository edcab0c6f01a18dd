// The main window: its build, the top bar, mode switching, the payroll switch,
// drops, failures in event handlers, the settings window and closing.

#include "kabuk_ortami.hpp"

#include "app/anahtar.hpp"
#include "app/ayarlar_penceresi.hpp"
#include "app/baslangic.hpp"
#include "app/nurvela_ui.hpp"
#include "merge/birlestir_sayfasi.hpp"
#include "app/toast.hpp"
#include "donusturucu/donusum_hatasi.hpp"
#include "ortak/dosya.hpp"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// A page that records what the drop routing hands it, keeps some state in a
// label, has a button whose handler throws, and can start a slow background job.
class KayitSayfasi : public ModSayfasi {
public:
    // The counter goes up once for each page built, so a test can tell a page that was kept from
    // one built again, and see that a page was not built at all.
    KayitSayfasi(Kabuk& kabuk, QWidget* ust, int& sayac) : ModSayfasi(kabuk, ust)
    {
        ++sayac;
        auto* d = new QVBoxLayout(this);
        durum = new QLabel(this);
        bozuk = new QPushButton("bozuk", this);
        // Nothing in the page catches this. The exception leaves the slot and must be stopped by
        // the application object around the event dispatch.
        connect(bozuk, &QPushButton::clicked, this, [] { throw std::runtime_error("düğme patladı"); });
        d->addWidget(durum);
        d->addWidget(bozuk);
    }
    // Each call adds one entry, so the size of birakilanlar counts the drops that reached this
    // page, not the files in them. The list must not be empty, since front() is taken from it
    // without a check; a drop with nothing usable must therefore never get here.
    void birakilanlari_al(const std::vector<fs::path>& alinanlar) override
    {
        birakilanlar.push_back(alinanlar);
        durum->setText(qyol(alinanlar.front()));
        if (yavas_is) {
            // Outlives the window: it holds only its context and a path.
            is_baslat("yavaş iş", kabuk_.is_baglami(), [hedef = kabuk_.gecici_klasor() / "yarim.pdf"](const IsBaglami& is) {
                // Longer than the 300 ms the closing test allows, so the job is still asleep when
                // the window has to be gone.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                // By now the window may have removed the temporary folder this path lies in, hence
                // the variant that swallows a failed write.
                dosya_yaz_sessiz(hedef);
                // The closure does nothing; posting it is the point, because at this moment there
                // may be no window left to receive it.
                is.ui([] {});
            });
        }
    }
    // Static, so the worker thread needs no pointer to a page that may already be deleted. A
    // failed write is an expected outcome here and must not count as a failure of the job.
    static void dosya_yaz_sessiz(const fs::path& yol)
    {
        try {
            dosya_yaz(yol, "x");
        } catch (...) {
        }
    }

    std::vector<std::vector<fs::path>> birakilanlar;
    QLabel* durum;
    QPushButton* bozuk;
    // Read inside birakilanlari_al, so a test has to set it before the drop.
    bool yavas_is = false;
};

// A window with recording pages and its own settings folder. The order of life matters: appdata is
// ready before the window reads its settings, and the destructor deletes the window while appdata
// and the counters still exist. The page factories hold references to the counters, so an object
// of this type must stay where it was built.
struct PencereOrtami {
    AppdataKlasoru appdata;
    int ayir = 0, birlestir = 0, sikistir = 0, maas = 0;
    // Turns null by itself when the window is deleted on closing; the closing test watches for
    // that, and the destructor's delete then does nothing.
    QPointer<NurvelaUI> ui;

    // The settings files are written before the window is built, because the tests expect their
    // values to be in force right after construction. A null pointer means that no such file
    // exists, which is not the same as an existing file holding "{}".
    explicit PencereOrtami(const char* ayar_dosyasi = nullptr, const char* eski_ayar_dosyasi = nullptr,
                           std::string donusturucu_hatasi = {})
        : appdata(std::move(donusturucu_hatasi))
    {
        if (ayar_dosyasi) {
            fs::create_directories(baslangic().AYAR_KLASORU);
            dosya_yaz(baslangic().AYAR_DOSYASI, ayar_dosyasi);
        }
        if (eski_ayar_dosyasi) {
            fs::create_directories(baslangic().ESKI_AYAR_KLASORU);
            dosya_yaz(baslangic().ESKI_AYAR_KLASORU / "ayarlar.json", eski_ayar_dosyasi);
        }
        // The inner lambda captures the parameter by reference, which binds to the counter member
        // itself and not to something local to yap, so it stays valid when the window builds a
        // page much later.
        const auto yap = [](int& sayac) {
            return [&sayac](Kabuk& k, QWidget* ust) -> ModSayfasi* { return new KayitSayfasi(k, ust, sayac); };
        };
        // The factories go by position: edit, merge, compress, payroll. In the top bar payroll
        // stands before compress, so the two orders must not be mixed up.
        ui = new NurvelaUI({yap(ayir), yap(birlestir), yap(sikistir), yap(maas)}, std::make_unique<SahteDiyaloglar>());
    }
    ~PencereOrtami() { delete ui.data(); }

    // Unchecked cast, valid only because this fixture's factories build nothing but KayitSayfasi.
    KayitSayfasi* sayfa(ModSayfasi* s) { return static_cast<KayitSayfasi*>(s); }
    QWidget* gorunen_sayfa() { return ui->findChild<QStackedWidget*>()->currentWidget(); }

    // Reads the buttons in layout order, looking exactly one level down: only push buttons in a
    // layout nested directly in the bar's layout are found. A doubled "&&", which Qt draws as a
    // single "&", is turned back into what the user sees.
    QStringList ust_bar_dugmeleri()
    {
        QStringList metinler;
        auto* satir = static_cast<QHBoxLayout*>(ui->ust_bar->layout());
        for (int i = 0; i < satir->count(); ++i) {
            QLayout* alt = satir->itemAt(i)->layout();
            // An item of the bar can be a plain widget or a spacer, for which layout() is null;
            // the condition then skips the inner loop.
            for (int j = 0; alt && j < alt->count(); ++j)
                if (auto* d = qobject_cast<QPushButton*>(alt->itemAt(j)->widget()))
                    metinler << d->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        return metinler;
    }

    // Plays a drag as the window gets it: first the enter, which must be accepted, then the drop.
    // The ASSERT leaves only this helper, so after a refused enter no drop is sent but the calling
    // test goes on.
    void birak(const std::vector<fs::path>& yollar)
    {
        QMimeData veri;
        QList<QUrl> urller;
        for (const fs::path& y : yollar)
            urller << QUrl::fromLocalFile(qyol(y));
        veri.setUrls(urller);
        const QPoint yer(700, 400);
        QDragEnterEvent giris(yer, Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui, &giris);
        ASSERT_TRUE(giris.isAccepted());
        QDropEvent birakma(QPointF(yer), Qt::CopyAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui, &birakma);
    }
};

// The chosen mode is recognised by its white text in the style sheet, so a change of that colour
// in the top bar has to be followed here.
bool secili_mi(QPushButton* d)
{
    return d->styleSheet().contains("color: white");
}

} // namespace

TEST(NurvelaUI, AcilistaBaslikUstBarVeDuzenleSayfasi)
{
    PencereOrtami o;
    EXPECT_EQ(o.ui->windowTitle(), "Nurvela v16");
    EXPECT_EQ(o.ui->ust_bar->height(), 58);
    EXPECT_EQ(o.ust_bar_dugmeleri(), (QStringList{"✂  Düzenle & Ayır", "🔗  Birleştir", "🗜  Sıkıştır"}));
    EXPECT_EQ(o.ui->_aktif_mod(), Mod::ayir);
    EXPECT_EQ(o.gorunen_sayfa(), o.ui->ayir_frame);
    EXPECT_TRUE(secili_mi(o.ui->btn_ayir));
    EXPECT_FALSE(secili_mi(o.ui->btn_birlestir));
    // With the payroll switch off the page is not merely hidden: it has not been built, and its
    // counter is still 0.
    EXPECT_EQ(o.ui->maas_frame, nullptr);
    EXPECT_EQ(o.maas, 0);
    EXPECT_NE(o.ui->findChild<QLabel*>("dnd_ipucu"), nullptr);
    EXPECT_EQ(o.ui->findChild<QLabel*>("dnd_ipucu")->text(), "Dosyaları pencereye sürükleyip bırakabilirsiniz");
    EXPECT_TRUE(o.ui->_onizleme_acik());
    EXPECT_TRUE(o.ui->pompa_kurulu());
    EXPECT_TRUE(fs::is_directory(o.ui->gecici_klasor()));
    EXPECT_EQ(o.ui->BOS_GORSEL.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(o.ui->BOS_GORSEL.pixel(0, 0)), 0);

    QTest::mouseClick(o.ui->btn_sikistir, Qt::LeftButton);
    EXPECT_EQ(o.ui->_aktif_mod(), Mod::sikistir);
    EXPECT_EQ(o.gorunen_sayfa(), o.ui->sikistir_frame);
    EXPECT_TRUE(secili_mi(o.ui->btn_sikistir));
    EXPECT_FALSE(secili_mi(o.ui->btn_ayir));
}

TEST(NurvelaUI, MaasSekmesiKapaliykenDuzenleAcilirAcilipKapaninceDurumunuKorur)
{
    PencereOrtami o;
    // Asking for the payroll mode while its tab is off must end on the edit page instead of a
    // missing one.
    o.ui->_mod_degistir(Mod::maas);
    EXPECT_EQ(o.ui->_aktif_mod(), Mod::ayir);
    EXPECT_EQ(o.gorunen_sayfa(), o.ui->ayir_frame);
    EXPECT_TRUE(secili_mi(o.ui->btn_ayir));

    o.ui->_maas_sekmesi_degistir(true);
    EXPECT_EQ(o.ust_bar_dugmeleri(),
              (QStringList{"✂  Düzenle & Ayır", "🔗  Birleştir", "💼  Maaş Evrak", "🗜  Sıkıştır"}));
    QTest::mouseClick(o.ui->btn_maas, Qt::LeftButton);
    EXPECT_EQ(o.gorunen_sayfa(), o.ui->maas_frame);
    GeciciKlasor klasor;
    // The dropped folder's path lands in the page's label and serves as the state that has to
    // survive switching the tab off and on.
    o.birak({klasor.yol()});
    ModSayfasi* maas_sayfasi = o.ui->maas_frame;
    EXPECT_EQ(o.sayfa(maas_sayfasi)->durum->text(), qyol(klasor.yol()));

    // Switched off while its own page is showing, so the window also has to move to another mode.
    o.ui->_maas_sekmesi_degistir(false);
    EXPECT_EQ(o.ui->_aktif_mod(), Mod::ayir);
    EXPECT_EQ(o.gorunen_sayfa(), o.ui->ayir_frame);
    EXPECT_FALSE(o.ust_bar_dugmeleri().contains("💼  Maaş Evrak"));
    // The whole text is compared, so the order of the keys counts too: the switch was stored first
    // and keeps its place when its value changes to false. For a dropped folder the remembered
    // folder is that folder itself, not its parent.
    EXPECT_EQ(dosya_oku(baslangic().AYAR_DOSYASI),
              "{\n  \"maas_sekmesi\": false,\n  \"son_klasor\": \"" + utf8(klasor.yol()) + "\"\n}");

    o.ui->_maas_sekmesi_degistir(true);
    // Payroll must come back directly before compress. If it were missing, indexOf would give -1
    // and the left side 0, while compress would stand at 2, so the check fails in that case as
    // well.
    EXPECT_EQ(o.ust_bar_dugmeleri().indexOf("💼  Maaş Evrak") + 1, o.ust_bar_dugmeleri().indexOf("🗜  Sıkıştır"));
    QTest::mouseClick(o.ui->btn_maas, Qt::LeftButton);
    // Same pointer, same text and a count of 1 together show that the page was kept, not rebuilt.
    EXPECT_EQ(o.gorunen_sayfa(), maas_sayfasi);
    EXPECT_EQ(o.sayfa(maas_sayfasi)->durum->text(), qyol(klasor.yol()));
    EXPECT_EQ(o.maas, 1);
}

TEST(NurvelaUI, EskiAyarlardanMaasAcikGelirseDugmeVeSayfaHemenVar)
{
    // Only the old settings file exists here. Its preview value is a string where a boolean
    // belongs, so it must be ignored and the preview stay on, while the valid payroll value beside
    // it is still taken.
    PencereOrtami o(nullptr, R"({"maas_sekmesi": true, "onizleme_acik": "hayır"})");
    EXPECT_TRUE(o.ui->_maas_acik());
    EXPECT_TRUE(o.ui->_onizleme_acik());
    EXPECT_NE(o.ui->maas_frame, nullptr);
    EXPECT_EQ(o.maas, 1);
    EXPECT_TRUE(o.ust_bar_dugmeleri().contains("💼  Maaş Evrak"));
    EXPECT_TRUE(fs::exists(baslangic().AYAR_DOSYASI));
}

TEST(NurvelaUI, BirakilanDosyalarEtkinModaGiderIlkiHatirlanirHicbiriAlinmazsaUyari)
{
    PencereOrtami o;
    GeciciKlasor k;
    dosya_yaz(k / "a.pdf", "x");
    dosya_yaz(k / "b.zip", "x");

    // A mixed drop: the unsupported zip is left out and the page receives a list holding only the
    // PDF.
    o.birak({k / "b.zip", k / "a.pdf"});
    ASSERT_EQ(o.sayfa(o.ui->ayir_frame)->birakilanlar.size(), 1u);
    EXPECT_EQ(o.sayfa(o.ui->ayir_frame)->birakilanlar[0], std::vector<fs::path>{k / "a.pdf"});
    // For a dropped file the folder it lies in is remembered.
    EXPECT_EQ(o.ui->_son_klasor(), k.yol());

    o.ui->_mod_degistir(Mod::birlestir);
    o.birak({k / "b.zip"});
    EXPECT_TRUE(o.sayfa(o.ui->birlestir_frame)->birakilanlar.empty());
    // Text and colour are joined into one string, so a single comparison covers both, and the
    // list's length shows how many toasts are up at once.
    const auto toast_metinleri = [] {
        QStringList metinler;
        for (Toast* t : gorunen_toastlar())
            metinler << t->mesaj() + " " + t->renk();
        return metinler;
    };
    EXPECT_EQ(toast_metinleri(), QStringList{"Desteklenen dosya yok (PDF / resim / Word / sunum) #e67e22"});

    o.ui->_mod_degistir(Mod::sikistir);
    o.birak({k / "b.zip"});
    // Queued behind the first, then shown alone.
    EXPECT_TRUE(bekle([&] { return toast_metinleri() == QStringList{"Sıkıştırma için PDF bırakın #e67e22"}; }));
    for (Toast* t : gorunen_toastlar())
        t->close();
}

TEST(NurvelaUI, DonusturucuYoksaYalnizPdfAlinirKopruDigerleriniGerekcesiyleReddeder)
{
    GeciciKlasor k;
    dosya_yaz(k / "a.docx", "x");
    pdf_yaz(k / "b.pdf", 1);
    {
        // The third argument makes the converter unavailable with this reason. The inner block
        // ends this window before the second one, with a working converter, is built.
        PencereOrtami o("{}", nullptr, "VError: unable to start libvips");
        EXPECT_EQ(o.ui->donusturucu(), nullptr);
        o.birak({k / "a.docx"});
        EXPECT_TRUE(o.sayfa(o.ui->ayir_frame)->birakilanlar.empty());
        // A PDF needs no conversion, so the very same path comes back even without a converter.
        EXPECT_EQ(o.ui->_guvenli_pdf_yap(k / "b.pdf"), k / "b.pdf");
        // Caught by hand because the message matters too: it must carry the reason the converter
        // could not start.
        try {
            o.ui->_guvenli_pdf_yap(k / "a.docx");
            ADD_FAILURE() << "a Word file passed without a converter";
        } catch (const DonusumHatasi& e) {
            EXPECT_NE(std::string(e.what()).find("VError: unable to start libvips"), std::string::npos) << e.what();
        }
        for (Toast* t : gorunen_toastlar())
            t->close();
    }
    // The counter-check: with a converter present, the same Word file is accepted.
    PencereOrtami o;
    ASSERT_NE(o.ui->donusturucu(), nullptr);
    o.birak({k / "a.docx"});
    ASSERT_EQ(o.sayfa(o.ui->ayir_frame)->birakilanlar.size(), 1u);
}

TEST(NurvelaUI, OlayIsleyicisindekiHataGunlugeYazilirPencereDevamEder)
{
    PencereOrtami o;
    o.ui->show();
    QTest::mouseClick(o.sayfa(o.ui->ayir_frame)->bozuk, Qt::LeftButton);
    const std::string gunluk = dosya_oku(baslangic().HATA_GUNLUGU);
    EXPECT_NE(gunluk.find("  |  UI olay işleyicisi\nruntime_error: düğme patladı\n"), std::string::npos) << gunluk;
    // The window must still react to clicks after the exception, not just have logged it.
    QTest::mouseClick(o.ui->btn_birlestir, Qt::LeftButton);
    EXPECT_EQ(o.ui->_aktif_mod(), Mod::birlestir);

    // A failure in a closure of the queue goes to the log under its own title.
    o.ui->_ui_guncelle([] { throw std::runtime_error("kuyrukta patladı"); });
    // The closure runs later from the queue, so the log is read again on each try until the entry
    // is there.
    EXPECT_TRUE(bekle([] {
        return dosya_oku(baslangic().HATA_GUNLUGU).find("UI kuyruğu görevi\nruntime_error: kuyrukta patladı") !=
               std::string::npos;
    }));
}

TEST(NurvelaUI, AyarlarPenceresiOrtalanirSifirinAltinaInmezAnahtarHemenUygular)
{
    PencereOrtami o;
    QTest::qWait(200);   // the start-up maximize has happened; place the window by hand
    o.ui->setWindowState(Qt::WindowNoState);
    o.ui->setGeometry(600, 300, 800, 500);
    o.ui->_ayarlar_penceresi();
    auto acik = acik_pencereler<AyarlarPenceresi>();
    ASSERT_EQ(acik.size(), 1u);
    QPointer<AyarlarPenceresi> p = acik[0];
    EXPECT_EQ(p->windowTitle(), "Ayarlar");
    EXPECT_EQ(p->size(), QSize(420, 420));   // the payroll switch, the save folder's and the photos'
    const QRect ana = o.ui->geometry();   // the top bar sets a minimum width
    // Half of the window's 420 x 420 is 210. If the main window kept 600, 300, 800 x 500, the
    // place would be x = 600 + 400 - 210 = 790 and y = 300 + 250 - 210 = 340.
    EXPECT_EQ(p->pos(), QPoint(ana.x() + ana.width() / 2 - 210, ana.y() + ana.height() / 2 - 210));
    EXPECT_TRUE(p->isModal());
    EXPECT_FALSE(p->maas_anahtari->isChecked());

    p->maas_anahtari->click();
    EXPECT_TRUE(o.ui->_maas_acik());
    EXPECT_EQ(dosya_oku(baslangic().AYAR_DOSYASI), "{\n  \"maas_sekmesi\": true\n}");
    // Off and on again: the switch ends on, and the page built the first time is used again, so
    // the count stays 1.
    p->maas_anahtari->click();
    p->maas_anahtari->click();
    EXPECT_TRUE(o.ui->_maas_acik());
    EXPECT_EQ(o.maas, 1);
    // Opening the folder after a save: off until switched on, stored at once.
    EXPECT_FALSE(p->klasor_anahtari->isChecked());
    p->klasor_anahtari->click();
    // The default passed is false, so true can only come from the stored value.
    EXPECT_TRUE(o.ui->ayarlar()._ayar_oku(KAYIT_KLASORU_AYARI, false));
    EXPECT_EQ(dosya_oku(baslangic().AYAR_DOSYASI),
              "{\n  \"maas_sekmesi\": true,\n  \"kayittan_sonra_klasoru_ac\": true\n}");

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(p, &esc);
    EXPECT_TRUE(bekle([&] { return p.isNull(); }));

    // Partly off the top-left corner of the screen: never below 0.
    o.ui->setGeometry(-500, -400, 300, 200);
    // Guards the premise: only with a centre left of 210 would plain centring give a negative x.
    // With the requested geometry it would be -500 + 150 - 210 = -560.
    ASSERT_LT(o.ui->geometry().center().x(), 210);
    o.ui->_ayarlar_penceresi();
    acik = acik_pencereler<AyarlarPenceresi>();
    ASSERT_EQ(acik.size(), 1u);
    EXPECT_EQ(acik[0]->pos(), QPoint(0, 0));
    EXPECT_TRUE(acik[0]->maas_anahtari->isChecked());
    acik[0]->close();
}

TEST(NurvelaUI, ArkaPlanIsiSurerkenKapanincaPencereHemenGiderGeciciKlasorSilinir)
{
    PencereOrtami o;
    o.ui->show();
    GeciciKlasor k;
    dosya_yaz(k / "a.pdf", "x");
    o.sayfa(o.ui->ayir_frame)->yavas_is = true;
    o.birak({k / "a.pdf"});
    // Copied now, since the window cannot be asked for it once it is gone.
    const fs::path gecici = o.ui->gecici_klasor();
    // A file inside, so the folder is not empty when the window has to remove it.
    dosya_yaz(gecici / "tmp_abc123_a.pdf", "x");

    // The clock starts before close() because the limit given to bekle only begins after close()
    // has returned; a close() that itself waited for the job would otherwise go unnoticed.
    const auto once = std::chrono::steady_clock::now();
    o.ui->close();
    EXPECT_TRUE(bekle([&] { return o.ui.isNull(); }, std::chrono::milliseconds(300)));
    EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(gecici));
    // The abandoned job finishes later without a window to talk to.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    QCoreApplication::processEvents();
}

#ifndef _WIN32 // POSIX only: a shell-script stand-in for LibreOffice
TEST(NurvelaUI, BirlestirmeYavasDonusumuBeklerkenKapaninPencereHemenGider)
{
    AppdataKlasoru appdata;
    GeciciKlasor k;
    // A LibreOffice that never answers in time: the merge page's job stays blocked in it.
    fs::create_directories(k / "lo");
    // exec replaces the shell with sleep, so there is one process and no child left behind it. The
    // path is absolute because PATH is about to hold only the script's folder.
    dosya_yaz(k / "lo/soffice", "#!/bin/sh\nexec /bin/sleep 5\n");
    fs::permissions(k / "lo/soffice", fs::perms::owner_all, fs::perm_options::add);
    // Copied into a string, since the pointer from getenv need not stay valid after setenv.
    const std::string eski_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (k / "lo").string().c_str(), 1);
    // The literal is split on purpose: written as one, "\x04belge" would take the letters "be"
    // into the hex escape.
    dosya_yaz(k / "Rapor.docx", std::string("PK\x03\x04", 4) + "belge");

    QPointer<NurvelaUI> ui = new NurvelaUI(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    ui->show();
    ui->_mod_degistir(Mod::birlestir);
    auto* sayfa = static_cast<BirlestirSayfasi*>(ui->birlestir_frame);
    sayfa->birakilanlari_al({k / "Rapor.docx"});
    // Closing before the conversion has begun would prove nothing, so the test waits for the
    // status that announces it.
    ASSERT_TRUE(bekle([&] { return sayfa->_birlestir_durum->text().contains(QStringLiteral("çevriliyor")); }));

    const auto once = std::chrono::steady_clock::now();
    ui->close();
    // One second is well below the script's five, so the window can only be gone in time if
    // closing does not wait for the conversion.
    EXPECT_TRUE(bekle([&] { return ui.isNull(); }, std::chrono::milliseconds(1000)));
    EXPECT_LT(std::chrono::steady_clock::now() - once, std::chrono::milliseconds(1000));
    ::setenv("PATH", eski_path.c_str(), 1);
    // The abandoned job is still waiting; its later posts go nowhere.
    QCoreApplication::processEvents();
}
#endif
