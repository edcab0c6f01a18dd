#pragma once
// The "Düzenle & Ayır" page on the stand-in shell, in a window of its own, with
// a scratch folder for the PDFs the tests load into it.

#include "kabuk_ortami.hpp"

#include "organizer/ayir_sayfasi.hpp"
#include "organizer/ayir_tuvali.hpp"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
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

    std::vector<std::string> idler()
    {
        std::vector<std::string> s;
        for (const SayfaKaydi& r : sayfa->_ayir_verileri)
            s.push_back(r.id);
        return s;
    }
};

} // namespace nurvela::test
