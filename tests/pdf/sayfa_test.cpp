// Adding and deleting pages, and drawing a page into pixels the caller owns.

#include "fikstur.hpp"

#include "pdf/ciz.hpp"
#include "pdf/kayit.hpp"
#include "pdf/tutamak.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fs = std::filesystem;
using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

// MuPDF's own way, the one the layer used before it drew into other pixels.
RgbGoruntu mupdf_ile_ciz(const Belge& b, int sayfa, float zoom)
{
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, b.fz(), sayfa); }));
    PikselTutamak p(mu([&](fz_context* c) {
        return fz_new_pixmap_from_page(c, s.get(), fz_scale(zoom, zoom), fz_device_rgb(c), 0);
    }));
    RgbGoruntu g;
    g.en = p->w;
    g.boy = p->h;
    for (int y = 0; y < g.boy; ++y)
        g.veri.insert(g.veri.end(), p->samples + p->stride * y, p->samples + p->stride * y + g.en * 3);
    return g;
}

void ayni_boyut(const Dikdortgen& a, const Dikdortgen& b)
{
    EXPECT_FLOAT_EQ(a.en(), b.en());
    EXPECT_FLOAT_EQ(a.boy(), b.boy());
}

} // namespace

TEST(Sayfa, EklenenVeSilinenSayfalarSayiyaSirayaVeKayitaYansir)
{
    GeciciKlasor k;
    pdf_yaz(k / "bes.pdf", 5);
    Belge b = Belge::ac(k / "bes.pdf");
    b.sayfalari_sil(1, 3);
    EXPECT_EQ(b.sayfa_sayisi(), 3);
    b.bos_sayfa_ekle(300, 200, 0); // before the first
    b.bos_sayfa_ekle(100, 400);    // after the last
    b.sayfalari_sil(2, 2);         // an empty range deletes nothing
    EXPECT_THROW(b.sayfalari_sil(3, 6), PdfHatasi);
    EXPECT_THROW(b.sayfalari_sil(-1, 1), PdfHatasi);
    kaydet(b, k / "sonra.pdf", KayitAyari::sikistirilmis(1));

    Belge sonra = Belge::ac(k / "sonra.pdf");
    ASSERT_EQ(sonra.sayfa_sayisi(), 5);
    ayni_boyut(sonra.sinir(0), {0, 0, 300, 200});
    ayni_boyut(sonra.sinir(4), {0, 0, 100, 400});
    EXPECT_EQ(sayfa_metni(k / "sonra.pdf", 0), "");
    EXPECT_EQ(sayfa_metni(k / "sonra.pdf", 1), "Sayfa 1");
    EXPECT_EQ(sayfa_metni(k / "sonra.pdf", 2), "Sayfa 4");
    EXPECT_EQ(sayfa_metni(k / "sonra.pdf", 3), "Sayfa 5");
}

TEST(Sayfa, ArayanaAitTamponaCizimMuPdfinKendiCizimiyleAyniPikseller)
{
    GeciciKlasor k;
    pdf_yaz(k / "d.pdf", {{595, 842, "Alfa", 0}, {400, 300, "Beta", 90}, {300, 500, "Gama", 270}});
    const Belge b = Belge::ac(k / "d.pdf");
    for (int s = 0; s < b.sayfa_sayisi(); ++s) {
        SCOPED_TRACE(s);
        const RgbGoruntu beklenen = mupdf_ile_ciz(b, s, 0.37f);

        // Rows with padding, as a QImage has them: the padding stays untouched.
        constexpr std::uint8_t DOLGU = 0xAB;
        std::vector<std::uint8_t> tampon;
        std::ptrdiff_t adim = 0;
        const Dikdortgen sinir = sayfa_ciz(b, s, Olcu::zoom(0.37f), [&](int en, int boy) {
            adim = en * 3 + 7;
            tampon.assign(static_cast<std::size_t>(adim) * boy, DOLGU);
            return RgbTampon{tampon.data(), en, boy, adim};
        });
        ayni_boyut(sinir, b.sinir(s));
        ASSERT_EQ(static_cast<std::size_t>(adim) * beklenen.boy, tampon.size());
        bool ayni = true, dolgu_yerinde = true;
        for (int y = 0; y < beklenen.boy; ++y) {
            const std::uint8_t* satir = tampon.data() + adim * y;
            ayni = ayni && std::equal(satir, satir + beklenen.en * 3, beklenen.veri.data() + beklenen.en * 3 * y);
            dolgu_yerinde = dolgu_yerinde && std::all_of(satir + beklenen.en * 3, satir + adim,
                                                          [](std::uint8_t v) { return v == DOLGU; });
        }
        EXPECT_TRUE(ayni);
        EXPECT_TRUE(dolgu_yerinde);

        // The layer's own pixels and a recorded page draw the same.
        EXPECT_TRUE(sayfa_ciz(b, s, 0.37f).veri == beklenen.veri);
        EXPECT_TRUE(SayfaListesi(b, s).ciz(Olcu::zoom(0.37f)).veri == beklenen.veri);
    }

    // A thumbnail box keeps the page's proportions: the turned 400 x 300 page is 300 x 400.
    const RgbGoruntu kucuk = sayfa_ciz(b, 1, Olcu::sigdir(150, 150));
    EXPECT_EQ(kucuk.en, 113);
    EXPECT_EQ(kucuk.boy, 150);
    // Pixels of another size are refused before anything is drawn.
    std::vector<std::uint8_t> az(10 * 10 * 3);
    EXPECT_THROW(sayfa_ciz(b, 0, Olcu::zoom(0.5f), [&](int, int) { return RgbTampon{az.data(), 10, 10, 30}; }),
                 PdfHatasi);
}
