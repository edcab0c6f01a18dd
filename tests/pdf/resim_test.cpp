// Images of a document found on their pages and loaded by their object numbers.

#include "fikstur.hpp"

#include "pdf/resim.hpp"
#include "pdf/resimler.hpp"
#include "pdf/sayfa_yaz.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

// The expected sample at a position, used both to fill the images and to check them. Each step in
// x, y or band shifts the value, so swapped bands or shifted rows show up: (1, 2, 1) gives 7 + 26
// + 50 = 83.
std::uint8_t ornek(int x, int y, int kanal)
{
    return static_cast<std::uint8_t>((x * 7 + y * 13 + kanal * 50) % 256);
}

// Puts an en x boy image of `bant` bands (1 grey, 3 RGB) into `b` and returns its number.
int resim_koy(Belge& b, int en, int boy, int bant)
{
    PikselTutamak p(mu([&](fz_context* c) {
        return fz_new_pixmap(c, bant == 1 ? fz_device_gray(c) : fz_device_rgb(c), en, boy, nullptr, 0);
    }));
    // Rows are addressed by stride, which may be longer than en * bant. The pixmap has no alpha,
    // so a pixel is exactly bant bytes.
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x)
            for (int k = 0; k < bant; ++k)
                p->samples[p->stride * y + x * bant + k] = ornek(x, y, k);
    ResimTutamak r(mu([&](fz_context* c) { return fz_new_image_from_pixmap(c, p.get(), nullptr); }));
    NesneTutamak o(mu([&](fz_context* c) { return pdf_add_image(c, b.pdf(), r.get()); }));
    // The number stays usable after the handles here are released, because the document itself
    // keeps the added object.
    return mu([&](fz_context* c) { return pdf_to_num(c, o.get()); });
}

} // namespace

TEST(Resim, NumarasiylaYuklenenResimSayfadakiPikselleriVerir)
{
    Belge b = Belge::yeni();
    const int renkli = resim_koy(b, 40, 30, 3), gri = resim_koy(b, 17, 9, 1);
    // The _drop call hands each new reference to the dictionary, and x is only borrowed from k, so
    // k is the one reference left to release.
    NesneTutamak kaynaklar(mu([&](fz_context* c) {
        pdf_obj* k = pdf_new_dict(c, b.pdf(), 1);
        pdf_obj* x = pdf_dict_put_dict(c, k, PDF_NAME(XObject), 2);
        pdf_dict_puts_drop(c, x, "A", pdf_new_indirect(c, b.pdf(), renkli, 0));
        pdf_dict_puts_drop(c, x, "B", pdf_new_indirect(c, b.pdf(), gri, 0));
        return k;
    }));
    // An image fills the unit square, so each cm scales it to one point a pixel. The q/Q pairs
    // keep the first matrix from acting on the second image.
    icerikli_sayfa_ekle(b, 100, 100, kaynaklar.get(), "q 40 0 0 30 0 0 cm /A Do Q q 17 0 0 9 50 50 cm /B Do Q");
    EXPECT_EQ(sayfa_resimleri(b, 0), (std::vector<int>{renkli, gri}));

    const struct {
        int num, en, boy, bant;
    } durumlar[] = {{renkli, 40, 30, 3}, {gri, 17, 9, 1}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.num);
        const ResimSozlugu s = resim_sozlugu(b, d.num);
        EXPECT_TRUE(s.akis);
        EXPECT_FALSE(s.duz_jpeg || s.sablon_maske || s.renk_anahtari || s.onceden_karistirilmis);
        const Resim r = Resim::yukle(b, d.num);
        EXPECT_EQ(r.en(), d.en);
        EXPECT_EQ(r.boy(), d.boy);
        // Asked for at its own size, the image needs no scaling and can be compared sample by
        // sample.
        const auto p = r.gri_ya_da_rgb(d.en, d.boy);
        ASSERT_TRUE(p.has_value());
        // These three stop the test on a mismatch, because the loop below indexes the pixels by
        // the expected sizes.
        ASSERT_EQ(p->bant(), d.bant);
        ASSERT_EQ(p->en(), d.en);
        ASSERT_EQ(p->boy(), d.boy);
        // Mismatches are counted, so a bad decode gives one failure instead of up to 3600 for the
        // 40 x 30 RGB image.
        int farkli = 0;
        for (int y = 0; y < d.boy; ++y)
            for (int x = 0; x < d.en; ++x)
                for (int k = 0; k < d.bant; ++k)
                    farkli += p->veri()[p->adim() * y + x * d.bant + k] != ornek(x, y, k);
        EXPECT_EQ(farkli, 0);
    }

    // The page object is no image; a number past the end is nothing.
    const int sayfa_num = mu([&](fz_context* c) { return pdf_to_num(c, pdf_lookup_page_obj(c, b.pdf(), 0)); });
    EXPECT_THROW(Resim::yukle(b, sayfa_num), PdfHatasi);
    EXPECT_THROW(Resim::yukle(b, 9999), PdfHatasi);
}
