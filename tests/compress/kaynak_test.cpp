// The engine's sources and targets: a failure names the user's file and its
// real cause, a write failure never stands for a source that could not be read.

#include "bozuk_pdf.hpp"
#include "compress/kaynak.hpp"
#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

std::string mesaj(const std::function<void()>& f)
{
    try {
        f();
    } catch (const SikistirmaHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

} // namespace

TEST(Kaynak, OkunamayanKaynakYazmaHatasiSayilmaz)
{
    GeciciKlasor k;
    bozuk_nesne_akisli_pdf(k / "nesne.pdf");
    pdf_yaz(k / "saglam.pdf", 1);
    // The page tree is sound, so the source passes; saving reads the broken stream.
    pdf::Belge bozuk = kaynak_ac(k / "nesne.pdf");
    EXPECT_EQ(mesaj([&] { hedefe_kaydet(bozuk, k / "cikti.pdf"); }), "PDF okunamadı (dosya bozuk olabilir): nesne.pdf");
    EXPECT_FALSE(fs::exists(k / "cikti.pdf"));

    pdf::Belge saglam = kaynak_ac(k / "saglam.pdf");
    EXPECT_EQ(mesaj([&] { hedefe_kaydet(saglam, k / "yok" / "cikti.pdf"); }),
              "Dosya yazılamadı: cikti.pdf (klasör bulunamadı).");
    EXPECT_EQ(mesaj([&] { hedefe_kopyala(k / "saglam.pdf", k / "yok" / "cikti.pdf"); }),
              "Dosya yazılamadı: cikti.pdf (klasör bulunamadı).");
    EXPECT_EQ(mesaj([&] { hedefe_kopyala(k / "eksik.pdf", k / "cikti.pdf"); }), "Dosya okunamadı: eksik.pdf");
}
