// Files named on the program's command line go into the organizer at start, as a
// drop in that mode would put them there.

#include "bozuk_pdf.hpp"
#include "kabuk_ortami.hpp"

#include "app/nurvela_ui.hpp"
#include "app/toast.hpp"
#include "organizer/ayir_sayfasi.hpp"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(Acilis, KomutSatirindakiDosyalarDuzenleyiciyeYuklenir)
{
    GeciciKlasor k;
    pdf_yaz(k / "bir.pdf", 2);
    pdf_yaz(k / "iki.pdf", 3);
    dosya_yaz(k / "program.exe", "MZ");
    const QString eski = QDir::currentPath();
    QDir::setCurrent(qyol(k.yol()));

    NurvelaUI ui(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    ui.show();
    ui._mod_degistir(Mod::birlestir);
    // A relative name is taken from the working folder; a kind not accepted is left out.
    ui._komut_satiri_dosyalari({qyol(k / "bir.pdf"), QStringLiteral("program.exe"), QStringLiteral("iki.pdf")});
    QDir::setCurrent(eski);
    EXPECT_EQ(ui._aktif_mod(), Mod::ayir);
    auto* sayfa = static_cast<AyirSayfasi*>(ui.ayir_frame);
    ASSERT_TRUE(bekle([&] { return sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")); }));
    std::vector<std::string> adlar;
    for (const SayfaKaydi& r : sayfa->_ayir_verileri)
        adlar.push_back(r.dosya_adi);
    EXPECT_EQ(adlar, (std::vector<std::string>{"bir.pdf", "bir.pdf", "iki.pdf", "iki.pdf", "iki.pdf"}));
    EXPECT_EQ(ui._son_klasor(), k.yol());

    // Nothing accepted: the drop's warning.
    ui._komut_satiri_dosyalari({qyol(k / "program.exe")});
    const std::vector<Toast*> t = gorunen_toastlar();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->mesaj(), "Desteklenen dosya yok (PDF / resim / Word / sunum)");
    EXPECT_EQ(t[0]->renk(), RENK.uyari);
    ui._komut_satiri_dosyalari({});
    EXPECT_EQ(sayfa->_ayir_verileri.size(), 5u);
    for (Toast* x : gorunen_toastlar())
        x->close();
}

// A PDF that MuPDF cannot open as it is, but qpdf can repair, loads into the
// organizer from its repaired copy; a toast says so, the thumbnail is drawn, and
// the file itself is left as it was.
TEST(Acilis, OnarilabilirPdfOnarilarakYuklenirKullaniciyaSoylenir)
{
    GeciciKlasor k;
    const OnarilabilirPdf& o = onarilabilir_pdfler().front();
    o.yaz(k / o.ad);
    const std::string once = dosya_oku(k / o.ad);

    NurvelaUI ui(varsayilan_sayfa_fabrikasi(), std::make_unique<SahteDiyaloglar>());
    ui.show();
    ui._komut_satiri_dosyalari({qyol(k / o.ad)});
    auto* sayfa = static_cast<AyirSayfasi*>(ui.ayir_frame);
    ASSERT_TRUE(bekle([&] { return sayfa->_ayir_durum->text().startsWith(QStringLiteral("✔")); }));
    ASSERT_EQ(sayfa->_ayir_verileri.size(), 1u);
    EXPECT_EQ(sayfa->_ayir_verileri[0].en, 200);
    ASSERT_TRUE(bekle([&] {
        const std::vector<Toast*> t = gorunen_toastlar();
        return std::any_of(t.begin(), t.end(), [&](Toast* x) {
            return x->mesaj() == QStringLiteral("⚠ ") + QString::fromUtf8(o.ad) + QStringLiteral(" onarılarak açıldı");
        });
    }));
    EXPECT_EQ(dosya_oku(k / o.ad), once);
    for (Toast* x : gorunen_toastlar())
        x->close();
}
