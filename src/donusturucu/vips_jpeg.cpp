#include "donusturucu/vips_jpeg.hpp"

#include "donusturucu/vips.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace nurvela {

using vips::VImage;

Jpeg jpeg_kodla(VImage resim, int kalite, int max_px)
{
    vips_hazirla();
    const int uzun = std::max(resim.width(), resim.height());
    if (max_px > 0 && uzun > max_px)
        resim = resim.resize(static_cast<double>(max_px) / uzun, VImage::option()->set("kernel", VIPS_KERNEL_LANCZOS3));
    std::unique_ptr<VipsBlob, void (*)(VipsBlob*)> blob(
        resim.jpegsave_buffer(VImage::option()->set("Q", kalite)->set("optimize_coding", true)->set("strip", true)),
        [](VipsBlob* b) { vips_area_unref(VIPS_AREA(b)); });
    std::size_t uzunluk = 0;
    const auto* veri = static_cast<const std::uint8_t*>(vips_blob_get(blob.get(), &uzunluk));
    Jpeg sonuc;
    sonuc.veri.assign(veri, veri + uzunluk);
    sonuc.en = resim.width();
    sonuc.boy = resim.height();
    sonuc.bant = resim.bands();
    return sonuc;
}

Jpeg pikselleri_kodla(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite,
                      int max_px)
{
    vips_hazirla();
    const std::size_t satir = static_cast<std::size_t>(en) * bant;
    std::vector<std::uint8_t> sik; // rows packed together, when they are not already
    if (adim != static_cast<std::ptrdiff_t>(satir)) {
        sik.resize(satir * boy);
        for (int y = 0; y < boy; ++y)
            std::memcpy(sik.data() + satir * y, piksel + adim * y, satir);
        piksel = sik.data();
    }
    VImage resim = VImage::new_from_memory(const_cast<std::uint8_t*>(piksel), satir * boy, en, boy, bant,
                                           VIPS_FORMAT_UCHAR);
    resim = resim.copy(VImage::option()->set(
        "interpretation", bant == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB));
    return jpeg_kodla(resim, kalite, max_px);
}

Jpeg jpegi_yeniden_kodla(const std::uint8_t* jpeg, std::size_t boyut, int kalite, int max_px)
{
    vips_hazirla();
    // The blob borrows the bytes; everything below finishes before the caller's buffer goes.
    std::unique_ptr<VipsBlob, void (*)(VipsBlob*)> blob(vips_blob_new(nullptr, jpeg, boyut),
                                                       [](VipsBlob* b) { vips_area_unref(VIPS_AREA(b)); });
    // Orientation tags are not applied: a PDF viewer ignores them too.
    VImage baslik = VImage::jpegload_buffer(blob.get(), VImage::option()->set("autorotate", false));
    // Decoding at a half, a quarter or an eighth happens inside the JPEG decoder and
    // costs a fraction of decoding whole and resampling. It is taken also when it
    // leaves up to 1 % fewer pixels than asked: an image placed at twice the
    // resolution asked for needs one pixel more than its half once rounded up.
    int kucult = 1;
    const int uzun = std::max(baslik.width(), baslik.height());
    while (kucult < 8 && max_px > 0 && 100L * ((uzun + kucult * 2 - 1) / (kucult * 2)) >= 99L * max_px)
        kucult *= 2;
    VImage resim = kucult == 1 ? baslik
                               : VImage::jpegload_buffer(blob.get(), VImage::option()
                                                                         ->set("autorotate", false)
                                                                         ->set("shrink", kucult)
                                                                         ->set("access", VIPS_ACCESS_SEQUENTIAL));
    if (resim.format() != VIPS_FORMAT_UCHAR || (resim.bands() != 1 && resim.bands() != 3) ||
        (resim.bands() == 3 && resim.interpretation() != VIPS_INTERPRETATION_sRGB))
        throw std::runtime_error("JPEG gri ya da RGB değil");
    return jpeg_kodla(resim, kalite, max_px);
}

} // namespace nurvela
