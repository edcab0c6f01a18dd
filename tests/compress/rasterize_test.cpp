// Rasterizing a page far larger than paper: its resolution is lowered for that
// page alone, so a file of a few hundred bytes cannot ask for gigabytes of pixels.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "pdf/belge.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(Rasterize, DevSayfaEnFazla50MegapikselCizilirBoyutuVeObursayfalarKorunur)
{
    GeciciKlasor k;
    // 5000 pt square at 150 dpi would be 10417 x 10417 pixels, 108 megapixels; the
    // strip would be 83333 pixels long, more than a JPEG can hold (65535).
    pdf_yaz(k / "dev.pdf", {{595, 842, "A4", 0}, {5000, 5000, "Dev", 0}, {40000, 10, "Serit", 0}});
    sikistir_rasterize(k / "dev.pdf", k / "hedef.pdf", 150, 70);

    const pdf::Belge kaynak = pdf::Belge::ac(k / "dev.pdf"), hedef = pdf::Belge::ac(k / "hedef.pdf");
    ASSERT_EQ(hedef.sayfa_sayisi(), 3);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("sayfa " + std::to_string(s));
        const auto [en, boy] = resim_boyutu(k / "hedef.pdf", resim_numaralari(k / "hedef.pdf", s).at(0));
        EXPECT_LE(static_cast<double>(en) * boy, 50e6);
        // The page keeps its size to a pixel of the resolution it was drawn at.
        const pdf::Dikdortgen a = kaynak.sinir(s), h = hedef.sinir(s);
        const double piksel = a.en() / en;
        EXPECT_NEAR(h.en(), a.en(), piksel);
        EXPECT_NEAR(h.boy(), a.boy(), piksel);
        // Lowered no further than needed.
        if (s == 0)
            EXPECT_NEAR(en, 595 * 150 / 72.0, 1); // an ordinary page keeps 150 dpi
        else if (s == 1)
            EXPECT_GT(static_cast<double>(en) * boy, 49e6);
        else
            EXPECT_GT(en, 65000);
    }
    EXPECT_EQ(sayfa_metni(k / "hedef.pdf", 0), "");
    EXPECT_LT(ortalama_fark(k / "dev.pdf", k / "hedef.pdf", 0), 6.0);
}

TEST(Rasterize, YarimCozunurluktekiTaramaKucukCozulurVeAyniGorunur)
{
    // The image is drawn at 1156 x 1504 pixels at 150 dpi, half its own size: MuPDF
    // alone would decode all of it, the drawing decodes it at a half.
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::jpeg_rgb, 2313, 3008, 3)}, "Tarama");
    p.sayfa({p.resim(ResimTuru::jpeg_gri, 2313, 3008, 4)}, "Donuk");
    p.belge().dondurme_yaz(1, 90);
    p.kaydet(k / "tarama.pdf");
    sikistir_rasterize(k / "tarama.pdf", k / "hedef.pdf", 150, 70);
    for (int s = 0; s < 2; ++s)
        EXPECT_LT(ortalama_fark(k / "tarama.pdf", k / "hedef.pdf", s), 6.0) << "sayfa " << s;
}
