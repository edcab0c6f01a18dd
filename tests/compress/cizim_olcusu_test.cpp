// How large a page draws its images: read without decoding them, and the page
// drawn afterwards from the same document still shows its real images.

#include "pdf/ciz.hpp"
#include "pdf/cizim_olcusu.hpp"
#include "pdf/resimler.hpp"
#include "fikstur.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(CizimOlcusu, ResimlerinCizildigiBoyutOkunurSayfaSonraGercekResimleriyleCizilir)
{
    GeciciKlasor k;
    ResimliPdf p;
    const int foto = p.resim(ResimTuru::jpeg_rgb, 1200, 900, 1);
    const int maske = p.resim(ResimTuru::resim_maskesi, 800, 600, 2);
    p.resim_sayfasi(foto, 600, 450);        // half a point a pixel
    p.sayfa({maske}, "Formda", true);        // a stencil, through a form
    p.kaydet(k / "a.pdf");

    const pdf::Belge belge = pdf::Belge::ac(k / "a.pdf");
    const std::vector<int> ilk = pdf::sayfa_resimleri(belge, 0), ikinci = pdf::sayfa_resimleri(belge, 1);
    const std::vector<float> o1 = pdf::cizim_olculeri(belge, 0, ilk), o2 = pdf::cizim_olculeri(belge, 1, ikinci);
    ASSERT_EQ(o1.size(), 1u);
    EXPECT_NEAR(o1[0], 0.5f, 1e-4);
    ASSERT_EQ(o2.size(), 1u);
    EXPECT_GT(o2[0], 0.0f);

    // Drawing needs the pixels the measuring never read.
    const pdf::Belge taze = pdf::Belge::ac(k / "a.pdf");
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(pdf::sayfa_ciz(belge, s, 0.5f).veri, pdf::sayfa_ciz(taze, s, 0.5f).veri) << "sayfa " << s;
    }
}
