// The image libraries (libvips, libheif and the libraries they pull in) come from
// their module, loaded by the first image, and the text pages' font libraries
// (fontconfig, HarfBuzz's subsetter) from theirs, loaded by the first text file,
// and OpenCV from the document-photo module, loaded by the first photo
// straightened: a
// command that needs neither never loads them, and a module that cannot be loaded
// fails its own jobs alone, with a Turkish sentence.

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

// A build without modules (where their code is linked in) has none of these.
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

TEST(Moduller, YalnizResimVeMetinIsleriKendiKutuphanelerini_Yukler)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    png_yaz(k / "r.png");
    dosya_yaz(k / "t.txt", "Ilık süt\n");
    struct Durum {
        std::vector<std::string> argumanlar;
        bool resim, metin;
        std::string sayfa_sayisi;
        bool belge = false; // what the command prints, where it prints one
    };
    const Durum durumlar[] = {
        {{"--help"}, false, false, ""},
        {{"birlestir", utf8(k / "b.pdf"), utf8(k / "a.pdf"), utf8(k / "a.pdf")}, false, false, "4\n"},
        {{"sikistir", "metin", utf8(k / "a.pdf"), utf8(k / "s.pdf")}, false, false, ""}, // no image in it
        {{"donustur", utf8(k / "r.png"), utf8(k / "r.pdf")}, true, false, "1\n"},
        {{"donustur", "--belge", utf8(k / "r.png"), utf8(k / "r.pdf")}, true, false, "1\n", true},
        {{"birlestir", utf8(k / "c.pdf"), utf8(k / "a.pdf"), utf8(k / "r.png")}, true, false, "3\n"},
        {{"birlestir", utf8(k / "d.pdf"), utf8(k / "t.txt"), utf8(k / "a.pdf")}, false, true, "3\n"},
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
        EXPECT_EQ(yuklendi(c, "libnurvela_metin"), d.metin);
        for (const char* kutuphane : {"libnurvela_belge", "libopencv_core", "libopencv_imgproc"})
            EXPECT_EQ(yuklendi(c, kutuphane), d.belge) << kutuphane;
        // libvips brings fontconfig along for its own text.
        if (!d.resim) {
            for (const char* kutuphane : {"libfontconfig", "libharfbuzz-subset"})
                EXPECT_EQ(yuklendi(c, kutuphane), d.metin) << kutuphane;
        }
    }
}

// A copy of the program outside the build tree never takes the build tree's
// module; the copy beside it is the one looked for, and a broken one is reported.
TEST(Moduller, YuklenemeyenModulKendiIsiniHatayla_PdfIsiniBasariylaBitirir)
{
    GeciciKlasor k;
    const fs::path motor = k / "nurvela-motor";
    fs::copy_file(motor_yolu(), motor);
    pdf_yaz(k / "a.pdf", 1);
    png_yaz(k / "r.png");
    dosya_yaz(k / "t.txt", "metin\n");
    const struct {
        const char* modul;
        const char* kaynak;
        const char* destek;
    } durumlar[] = {
        {RESIM_MODULU_ADI, "r.png", "Resim"},
        {METIN_MODULU_ADI, "t.txt", "Metin"},
    };
    for (const auto& d : durumlar) {
        const SurecCiktisi yok = program_calistir({utf8(motor), "donustur", utf8(k / d.kaynak), utf8(k / "c.pdf")});
        EXPECT_EQ(yok.cikis_kodu, 1);
        EXPECT_EQ(yok.hata_ciktisi.rfind(std::string(d.kaynak) + ": " + d.destek + " desteği yüklenemedi: " + d.modul +
                                             " bulunamadı\n",
                                         0),
                  0u)
            << yok.hata_ciktisi;

        dosya_yaz(k / d.modul, "bir modül değil");
        const SurecCiktisi c = program_calistir({utf8(motor), "donustur", utf8(k / d.kaynak), utf8(k / "c.pdf")});
        EXPECT_EQ(c.cikis_kodu, 1);
        EXPECT_EQ(c.hata_ciktisi.rfind(std::string(d.kaynak) + ": " + d.destek + " desteği yüklenemedi: " +
                                           utf8(k / d.modul) + ": ",
                                       0),
                  0u)
            << c.hata_ciktisi;
        EXPECT_FALSE(fs::exists(k / "c.pdf"));
    }

    const SurecCiktisi pdf = program_calistir({utf8(motor), "birlestir", utf8(k / "b.pdf"), utf8(k / "a.pdf")});
    EXPECT_EQ(pdf.cikis_kodu, 0) << pdf.hata_ciktisi;
    EXPECT_EQ(pdf.cikti, "1\n");
}
#endif
