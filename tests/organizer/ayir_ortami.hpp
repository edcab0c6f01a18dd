#pragma once
// The "Düzenle & Ayır" page on the stand-in shell, in a window of its own, with
// a scratch folder for the PDFs the tests load into it.

#include "kabuk_ortami.hpp"

#include "organizer/ayir_sayfasi.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/renkli_menu.hpp"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace nurvela::test {

struct Ortam {
    SahteKabuk kabuk;
    AyirSayfasi* sayfa = nullptr;
    GeciciKlasor k;

    // The page starts at 4 columns, whatever an earlier test in this process left
    // in the settings, unless `sutun_ayarini_koru`.
    explicit Ortam(QSize boyut = {1400, 900}, bool sutun_ayarini_koru = false)
    {
        if (!sutun_ayarini_koru)
            kabuk.ayarlar()._ayar_yaz(SUTUN_AYARI, 4);
        auto* duzen = new QVBoxLayout(kabuk.pencere());
        duzen->setContentsMargins(0, 0, 0, 0);
        sayfa = new AyirSayfasi(kabuk, kabuk.pencere());
        duzen->addWidget(sayfa);
        kabuk.pencere()->resize(boyut);
        kabuk.pencere()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(kabuk.pencere()));
        bekle([] { return false; }, std::chrono::milliseconds(100));   // the first layout's redraw
    }

    // Loads files through the dialog and waits for the result text.
    void yukle(std::vector<std::filesystem::path> dosyalar)
    {
        sayfa->_ayir_durum->clear();
        kabuk.sahte_diyaloglar().dosya_cevaplari.push_back(std::move(dosyalar));
        sayfa->_ayir_pdf_sec();
        ASSERT_TRUE(bekle([&] { return sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")); }));
    }

    std::filesystem::path pdf(const std::string& ad, int n)
    {
        pdf_yaz(k / ad, n, ad);
        return k / ad;
    }

    QGraphicsScene* sahne() { return sayfa->_ayir_tuval->scene(); }

    int kart_ogesi()
    {
        const QList<QGraphicsItem*> ogeler = sahne()->items();
        return static_cast<int>(std::count_if(ogeler.begin(), ogeler.end(), [](QGraphicsItem* o) {
            return o->data(0).toString() == QStringLiteral("kart");
        }));
    }

    // Every drawn cell shows its own thumbnail.
    bool hepsi_resimli()
    {
        for (const auto& [idx, s] : sayfa->_ayir_slotlar)
            if (!s.anahtar || !s.resim->isVisible() || s.resim->pixmap().isNull() ||
                !sayfa->_ayir_thumb.iceriyor(*s.anahtar))
                return false;
        return !sayfa->_ayir_slotlar.empty();
    }

    void kaydir(int y)
    {
        sayfa->_ayir_kaydirma->setValue(y);
        bekle([] { return false; }, std::chrono::milliseconds(60));
    }

    // The canvas's viewport and how far it is scrolled.
    QWidget* vp() { return sayfa->_ayir_tuval->viewport(); }
    int kaydirma() { return sayfa->_ayir_tuval->verticalScrollBar()->value(); }
    // A canvas point in the viewport's coordinates.
    QPoint gorunum(double x, double y)
    {
        return QPoint(static_cast<int>(x), static_cast<int>(y) - kaydirma());
    }
    QPoint merkez(int idx)
    {
        const HucreKonumu k = sayfa->_ayir_hucre_konum(idx);
        return gorunum(k.x + sayfa->_ayir_hucre.first / 2, k.y + sayfa->_ayir_hucre.second / 2);
    }

    void fare(QEvent::Type tur, QPoint yer, Qt::MouseButton dugme, Qt::KeyboardModifiers tuslar = {})
    {
        const Qt::MouseButtons basili = tur == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(dugme);
        QMouseEvent olay(tur, yer, vp()->mapToGlobal(yer), tur == QEvent::MouseMove ? Qt::NoButton : dugme, basili,
                         tuslar);
        QApplication::sendEvent(vp(), &olay);
    }

    // The context menu's rows: "# header", "---", or "kind|label|shortcut".
    QStringList menu_satirlari()
    {
        QStringList s;
        if (!sayfa->_ayir_menu)
            return s;
        for (QAction* a : sayfa->_ayir_menu->actions()) {
            if (a->isSeparator())
                s << "---";
            else if (!a->isEnabled())
                s << "# " + RenkliMenu::etiket(a);
            else
                s << RenkliMenu::tur(a) + "|" + RenkliMenu::etiket(a) + "|" + RenkliMenu::kisayol(a);
        }
        return s;
    }
    QAction* menu_girdisi(const QString& etiket)
    {
        for (QAction* a : sayfa->_ayir_menu->actions())
            if (RenkliMenu::etiket(a) == etiket)
                return a;
        return nullptr;
    }

    std::vector<std::string> idler()
    {
        std::vector<std::string> s;
        for (const SayfaKaydi& r : sayfa->_ayir_verileri)
            s.push_back(r.id);
        return s;
    }
};

} // namespace nurvela::test
