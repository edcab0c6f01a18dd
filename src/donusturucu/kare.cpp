/*
 * Turns an image frame into a JPEG with its page size, or into a grey image of the same
 * dimensions. Both paths start with rgb_yap and end their pixel work in sinirla_dik, which shrinks
 * before it turns; kareyi_kodla then encodes and derives the page from the encoded size.
 * kare_boyutunu_denetle stands apart from that path: HeicDosyasi::kare calls it before decoding.
 */
#include "donusturucu/kare.hpp"

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/heic.hpp"
#include "donusturucu/vips_jpeg.hpp"

#include <algorithm>
#include <cmath>

using vips::VImage;

namespace nurvela {

PikselBoyutu sinirli_boyut(PikselBoyutu p)
{
    const int uzun = std::max(p.en, p.boy);
    if (uzun <= MAKS_RESIM_PX)
        return p;
    const auto olcekle = [&](int kenar) {
        // The long side gets the cap itself, without rounding. For 6000 x 4500 the short side is
        // 4500 * 4000 / 6000 = 3000; for 20000 x 2 it would round to 0, so it is held at 1.
        if (kenar == uzun)
            return MAKS_RESIM_PX;
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(kenar) * MAKS_RESIM_PX / uzun)));
    };
    return {olcekle(p.en), olcekle(p.boy)};
}

SayfaBoyutu sayfa_boyutu(PikselBoyutu p)
{
    const double oran = p.en == 0 ? 1.0 : static_cast<double>(p.boy) / p.en;
    const auto ondalik = [](double x) { return std::round(x * 10.0) / 10.0; };
    // `oran` is height over width, so a square counts as upright. 4000 x 3000 gives 0.75 and a
    // page of 842 x 631.5 pt.
    if (oran >= 1.0)
        return {ondalik(A4_UZUN_KENAR / oran), ondalik(A4_UZUN_KENAR)};
    return {ondalik(A4_UZUN_KENAR), ondalik(A4_UZUN_KENAR * oran)};
}

VImage rgb_yap(VImage im)
{
    // Alpha is the last band, so keeping the first n - 1 drops it; grey with alpha is left with
    // one band.
    if (im.has_alpha())
        im = im.extract_band(0, VImage::option()->set("n", im.bands() - 1));
    // Bands without a colour meaning are read as grey or RGB, so libvips knows a
    // route to sRGB for them.
    if (im.interpretation() == VIPS_INTERPRETATION_MULTIBAND) {
        const bool onalti = im.format() == VIPS_FORMAT_USHORT;
        const auto yorum = im.bands() < 3 ? (onalti ? VIPS_INTERPRETATION_GREY16 : VIPS_INTERPRETATION_B_W)
                                          : (onalti ? VIPS_INTERPRETATION_RGB16 : VIPS_INTERPRETATION_sRGB);
        im = im.copy(VImage::option()->set("interpretation", yorum));
    }
    if (im.interpretation() != VIPS_INTERPRETATION_sRGB || im.format() != VIPS_FORMAT_UCHAR)
        im = im.colourspace(VIPS_INTERPRETATION_sRGB);
    if (im.bands() > 3)
        im = im.extract_band(0, VImage::option()->set("n", 3));
    else if (im.bands() < 3) {
        // A single band is repeated three times, so the result has three bands whatever came in.
        const VImage gri = im.extract_band(0);
        im = VImage::bandjoin({gri, gri, gri});
    }
    if (im.format() != VIPS_FORMAT_UCHAR)
        im = im.cast(VIPS_FORMAT_UCHAR);
    return im.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

void kare_boyutunu_denetle(long long en, long long boy)
{
    if (!heic_boyutu_uygun(en, boy))
        throw DonusumHatasi("Resim açılamadı: resim çok büyük (" + std::to_string(en) + " x " + std::to_string(boy) +
                            " piksel).");
}

namespace {

bool dondurulecek_mi(const VImage& im)
{
    if (im.get_typeof(VIPS_META_ORIENTATION) == 0)
        return false;
    // Read only after the type check, since get_int throws when the field is absent. Value 1 is
    // already upright; 2 to 8 stand for a turn or a mirroring.
    const int yon = im.get_int(VIPS_META_ORIENTATION);
    return yon >= 2 && yon <= 8;
}

// The 4000 px cap, then upright (kareyi_kodla).
VImage sinirla_dik(VImage im)
{
    const PikselBoyutu once{im.width(), im.height()};
    const PikselBoyutu sonra = sinirli_boyut(once);
    // Each side has its own factor because the short side was rounded: 5000 x 3 becomes 4000 x 2,
    // which is 0.8 across but 0.667 down.
    if (sonra != once)
        im = im.resize(static_cast<double>(sonra.en) / once.en,
                       VImage::option()
                           ->set("vscale", static_cast<double>(sonra.boy) / once.boy)
                           ->set("kernel", VIPS_KERNEL_LANCZOS3));

    // Turning by a quarter needs the pixels in any order; a sequential decode
    // gives them only top to bottom, so the (already small) image is kept whole.
    if (dondurulecek_mi(im))
        im = im.copy_memory().autorot();
    return im;
}

} // namespace

ResimKaresi kareyi_kodla(VImage im)
{
    im = sinirla_dik(rgb_yap(im));
    ResimKaresi kare{jpeg_kodla(im, 88), {}};
    kare.sayfa = sayfa_boyutu({kare.jpeg.en, kare.jpeg.boy});
    return kare;
}

VImage gri_kare(VImage im)
{
    // rgb_yap first: it knows every route to sRGB (alpha, palettes, CMYK, 16 bits).
    im = rgb_yap(im).colourspace(VIPS_INTERPRETATION_B_W);
    if (im.format() != VIPS_FORMAT_UCHAR)
        im = im.cast(VIPS_FORMAT_UCHAR);
    // Capping after the conversion resamples one band instead of three.
    return sinirla_dik(im);
}

} // namespace nurvela
