// The image libraries (libvips, libheif and the libraries they pull in) come from
// their module, loaded by the first image: a command that decodes no image never
// loads them, and a module that cannot be loaded fails the image job alone, with
// a Turkish sentence.

#include "calistir.hpp"
#include "fikstur.hpp"

#include "donusturucu/vips.hpp"
#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <vips/vips8>

#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

// A build without the module (where the image code is linked in) has none of these.
#ifdef RESIM_MODULU_ADI

namespace {

void png_yaz(const fs::path& hedef)
{
    vips_hazirla();
    vips::VImage::gaussnoise(60, 40).cast(VIPS_FORMAT_UCHAR).pngsave(utf8(hedef).c_str());
}

// Whether the dynamic loader, asked to report every file it loads (standard error),
// loaded a library whose name starts with `ad`.
bool yuklendi(const SurecCiktisi& c, std::string_view ad)
{
    const std::string_view metin = c.hata_ciktisi;
    for (std::size_t i = metin.find("file="); i != std::string_view::npos; i = metin.find("file=", i + 1)) {
        const std::string_view yol = metin.substr(i + 5, metin.find_first_of(" \n", i) - (i + 5));
        if (fs::path(yol).filename().string().starts_with(ad))
            return true;
    }
    return false;
}

} // namespace

TEST(ResimModulu, YalnizResimCozenKomutResimKutuphaneleriniYukler)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    png_yaz(k / "r.png");
    struct Durum {
        std::vector<std::string> argumanlar;
        bool resim;
        std::string sayfa_sayisi; // what the command prints, where it prints one
    };
    const Durum durumlar[] = {
        {{"--help"}, false, ""},
        {{"birlestir", utf8(k / "b.pdf"), utf8(k / "a.pdf"), utf8(k / "a.pdf")}, false, "4\n"},
        {{"sikistir", "metin", utf8(k / "a.pdf"), utf8(k / "s.pdf")}, false, ""}, // no image in it
        {{"donustur", utf8(k / "r.png"), utf8(k / "r.pdf")}, true, "1\n"},
        {{"birlestir", utf8(k / "c.pdf"), utf8(k / "a.pdf"), utf8(k / "r.png")}, true, "3\n"},
    };
    SurecOrtami yuklemeleri_yaz;
    yuklemeleri_yaz.degiskenler = {{"LD_DEBUG", "files"}};
    for (const Durum& d : durumlar) {
        const SurecCiktisi c = motor_calistir(d.argumanlar, yuklemeleri_yaz);
        SCOPED_TRACE(d.argumanlar.front() + " " + d.argumanlar.back());
        EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
        if (!d.sayfa_sayisi.empty()) {
            EXPECT_EQ(c.cikti, d.sayfa_sayisi);
        }
        EXPECT_TRUE(yuklendi(c, "libnurvela_pdf")) << "the loader's report is read";
        for (const char* kutuphane : {"libnurvela_resim", "libvips", "libheif"})
            EXPECT_EQ(yuklendi(c, kutuphane), d.resim) << kutuphane;
    }
}

// The copy beside the program is the one looked for first; a broken one is
// reported, not passed over for the build tree's.
TEST(ResimModulu, YuklenemeyenModulResimIsiniHatayla_PdfIsiniBasariylaBitirir)
{
    GeciciKlasor k;
    const fs::path motor = k / "nurvela-motor";
    fs::copy_file(motor_yolu(), motor);
    dosya_yaz(k / RESIM_MODULU_ADI, "bir modül değil");
    pdf_yaz(k / "a.pdf", 1);
    png_yaz(k / "r.png");

    const SurecCiktisi resim = program_calistir({utf8(motor), "donustur", utf8(k / "r.png"), utf8(k / "r.pdf")});
    EXPECT_EQ(resim.cikis_kodu, 1);
    EXPECT_EQ(resim.hata_ciktisi.rfind("r.png: Resim desteği yüklenemedi: " + utf8(k / RESIM_MODULU_ADI) + ": ", 0),
              0u)
        << resim.hata_ciktisi;
    EXPECT_FALSE(fs::exists(k / "r.pdf"));

    const SurecCiktisi pdf = program_calistir({utf8(motor), "birlestir", utf8(k / "b.pdf"), utf8(k / "a.pdf")});
    EXPECT_EQ(pdf.cikis_kodu, 0) << pdf.hata_ciktisi;
    EXPECT_EQ(pdf.cikti, "1\n");
}
#endif
