// The whole window on a small office screen, with a real window manager (run by
// sanal_ekranda.sh on a virtual 1280 x 720 or 1366 x 768 screen): maximized it
// stands whole on the screen; every button and label of every mode shows its
// whole text, also the organizer's status after a load with a failed file; the
// window can be made as small as 1024 x 640.

#include "kabuk_ortami.hpp"

#include "app/kisalan_etiket.hpp"
#include "app/nurvela_ui.hpp"
#include "app/sarilan_etiket.hpp"
#include "ortak/dosya.hpp"
#include "organizer/ayir_sayfasi.hpp"
#include "app/hata_penceresi.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

bool kaydirma_alaninda(QWidget* w)
{
    for (QWidget* u = w->parentWidget(); u; u = u->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(u))
            return true;
    return false;
}

// What of `kok` a user cannot read or reach: a button narrower than its text
// needs, a label whose text does not fit its box (a wrapping label: its lines
// taller than it is), a button standing outside the window.
QStringList sorunlar(QWidget* kok)
{
    QStringList s;
    const QRect pencere = kok->window()->rect();
    for (QWidget* w : kok->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(kok->window()) || w->window() != kok->window())
            continue;
        const QRect yer(w->mapTo(kok->window(), QPoint(0, 0)), w->size());
        if (auto* d = qobject_cast<QAbstractButton*>(w)) {
            if (!d->text().isEmpty() && d->width() < d->sizeHint().width())
                s << QStringLiteral("düğme dar: \"%1\" %2 < %3").arg(d->text()).arg(d->width()).arg(d->sizeHint().width());
            if (!kaydirma_alaninda(d) && !pencere.contains(yer))
                s << QStringLiteral("düğme pencere dışında: \"%1\"").arg(d->text());
        } else if (auto* e = qobject_cast<QLabel*>(w)) {
            if (e->text().isEmpty() || e->textFormat() == Qt::RichText)
                continue;
            if (auto* k = dynamic_cast<KisalanEtiket*>(e)) {
                if (k->kisaldi())
                    s << QStringLiteral("kısaldı: \"%1\"").arg(e->text());
            } else if (e->wordWrap() || dynamic_cast<SarilanEtiket*>(e)) {
                if (e->heightForWidth(e->width()) > e->height())
                    s << QStringLiteral("sarılı yazı sığmıyor: \"%1\"").arg(e->text());
            } else {
                const QSize gerek = e->fontMetrics().size(0, e->text());
                if (gerek.width() > e->contentsRect().width() || gerek.height() > e->contentsRect().height())
                    s << QStringLiteral("kesik: \"%1\" %2x%3 > %4x%5")
                             .arg(e->text())
                             .arg(gerek.width())
                             .arg(gerek.height())
                             .arg(e->contentsRect().width())
                             .arg(e->contentsRect().height());
            }
        }
    }
    return s;
}

void dur(int ms)
{
    bekle([] { return false; }, std::chrono::milliseconds(ms));
}

} // namespace

TEST(KucukEkran, PencereEkranaSigarYazilarTamKalirDahaDaKuculur)
{
    AppdataKlasoru appdata;
    GeciciKlasor k;
    auto* ui = new NurvelaUI(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    ui->_maas_sekmesi_degistir(true);   // the widest top bar
    ui->show();
    const QRect ekran = ui->screen()->availableGeometry();
    ASSERT_TRUE(bekle([&] { return ui->isMaximized() && ui->frameGeometry().width() <= ekran.width(); },
                      std::chrono::seconds(10)))
        << "frame " << ui->frameGeometry().width() << "x" << ui->frameGeometry().height();
    dur(300);
    EXPECT_TRUE(ekran.contains(ui->frameGeometry()))
        << "screen " << ekran.width() << "x" << ekran.height() << ", frame " << ui->frameGeometry().x() << ","
        << ui->frameGeometry().y() << " " << ui->frameGeometry().width() << "x" << ui->frameGeometry().height();

    // The organizer after a load of two files, one of them no PDF: the longest
    // status it shows.
    pdf_yaz(k / "rapor.pdf", 45, "rapor");
    dosya_yaz(k / "bozuk.pdf", "PDF değil");
    auto* ayir = static_cast<AyirSayfasi*>(ui->ayir_frame);
    ayir->birakilanlari_al({k / "rapor.pdf", k / "bozuk.pdf"});
    ASSERT_TRUE(bekle([&] { return ayir->_ayir_durum->text().startsWith(QStringLiteral("✔")); }));
    for (HataPenceresi* p : acik_pencereler<HataPenceresi>())
        p->close();
    ayir->_ayir_secili = {ayir->_ayir_verileri.front().id};
    ayir->_ayir_stiller_tazele();
    dur(200);

    for (const Mod mod : {Mod::ayir, Mod::birlestir, Mod::maas, Mod::sikistir}) {
        ui->_mod_degistir(mod);
        dur(150);
        EXPECT_EQ(sorunlar(ui), QStringList()) << "mode " << static_cast<int>(mod);
    }

    // Down to 1024 x 640, nothing squeezed.
    ui->_mod_degistir(Mod::ayir);
    ui->layout()->activate();
    EXPECT_LE(ui->minimumSize().width(), 1024);
    EXPECT_LE(ui->minimumSize().height(), 640);
    ui->showNormal();
    dur(200);
    ui->resize(1024, 640);
    ASSERT_TRUE(bekle([&] { return ui->size() == QSize(1024, 640); }, std::chrono::seconds(5)))
        << ui->width() << "x" << ui->height();
    dur(200);
    for (const Mod mod : {Mod::ayir, Mod::birlestir, Mod::maas, Mod::sikistir}) {
        ui->_mod_degistir(mod);
        dur(150);
        // Texts may give way here (cut with "…" and whole in a tooltip); buttons may not.
        for (const QString& sorun : sorunlar(ui)) {
            EXPECT_FALSE(sorun.startsWith(QStringLiteral("düğme"))) << sorun.toStdString();
            std::fprintf(stderr, "1024 x 640: %s\n", qPrintable(sorun));
        }
    }
    delete ui;
}
