// The window's bridge: the PDF-only state and the handling of unforeseen failures.

#include "donusturucu/kopru.hpp"

#include "fikstur.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

using test::GeciciKlasor;

TEST(Kopru, DonusturucusuzYalnizPdf)
{
    // Counts calls to the log. It must stay 0, because a refusal meant for the user is no
    // unforeseen failure.
    int kayit = 0;
    const HataGunlugu gunluk = [&](const std::string&, std::exception_ptr) { ++kayit; };
    const std::string neden = "runtime_error: libvips başlatılamadı";

    // Without a converter a PDF's path comes back as given, upper-case suffix included.
    EXPECT_EQ(guvenli_pdf_yap(nullptr, neden, "/bir/yer/Belge.PDF", gunluk), fs::path("/bir/yer/Belge.PDF"));
    try {
        guvenli_pdf_yap(nullptr, neden, "/bir/yer/foto.jpg", gunluk);
        // FAIL records the failure and returns, so the catch below does not mistake it for the
        // expected refusal.
        FAIL() << "a photo went through without a converter";
    } catch (const DonusumHatasi& e) {
        EXPECT_STREQ(e.what(), "Dönüştürücü yüklenemedi, yalnız PDF eklenebilir (runtime_error: libvips başlatılamadı)");
    }
    EXPECT_EQ(kayit, 0);
}

TEST(Kopru, DonusumHatasiOldugaGecer)
{
    GeciciKlasor gecici;
    Donusturucu d(gecici.yol());
    int kayit = 0;
    const HataGunlugu gunluk = [&](const std::string&, std::exception_ptr) { ++kayit; };
    try {
        // With a converter present, its own message must arrive word for word, without the reason
        // text used above.
        guvenli_pdf_yap(&d, "", gecici / "yok.jpg", gunluk);
        FAIL();
    } catch (const DonusumHatasi& e) {
        EXPECT_STREQ(e.what(), "Dosya bulunamadı veya erişilemiyor.");
    }
    EXPECT_EQ(kayit, 0);
}

} // namespace
} // namespace nurvela
