/*
 * Encodes raw 8-bit pixels as JPEG through libvips. jpeg_kodla starts the library on first use,
 * closes gaps between rows, scales the image down if it is too large and returns the bytes with
 * the final size.
 */
#include "compress/jpeg.hpp"

#include "compress/hata.hpp"

#include <vips/vips8>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace nurvela {

void vips_hazirla()
{
    static std::once_flag bayrak;
    // If the start throws, the flag stays unset and the next call tries again.
    std::call_once(bayrak, [] {
        if (VIPS_INIT("nurvela"))
            throw SikistirmaHatasi("Görüntü kitaplığı başlatılamadı");
        // The images come from memory that is freed after each call: a cached
        // operation would only hold on to it.
        vips_cache_set_max(0);
    });
}

Jpeg jpeg_kodla(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite, int max_px)
{
    vips_hazirla();
    const std::size_t satir = static_cast<std::size_t>(en) * bant;
    std::vector<std::uint8_t> sik; // rows packed together, when they are not already
    // With en 3 and bant 3 a row holds 9 bytes; at an `adim` of 12, the 3 spare bytes are dropped.
    if (adim != static_cast<std::ptrdiff_t>(satir)) {
        sik.resize(satir * boy);
        for (int y = 0; y < boy; ++y)
            std::memcpy(sik.data() + satir * y, piksel + adim * y, satir);
        piksel = sik.data();
    }
    using vips::VImage;
    // libvips reads this memory without copying it, so `sik` must live until the encoding is done.
    VImage resim = VImage::new_from_memory(const_cast<std::uint8_t*>(piksel), satir * boy, en, boy, bant,
                                           VIPS_FORMAT_UCHAR);
    resim = resim.copy(VImage::option()->set(
        "interpretation", bant == 1 ? VIPS_INTERPRETATION_B_W : VIPS_INTERPRETATION_sRGB));
    const int uzun = std::max(en, boy);
    // Only ever shrinks: 3200 x 2400 with `max_px` 1600 is scaled by 0.5 to 1600 x 1200.
    if (max_px > 0 && uzun > max_px)
        resim = resim.resize(static_cast<double>(max_px) / uzun,
                             VImage::option()->set("kernel", VIPS_KERNEL_LANCZOS3));
    std::unique_ptr<VipsBlob, void (*)(VipsBlob*)> blob(
        resim.jpegsave_buffer(VImage::option()->set("Q", kalite)->set("optimize_coding", true)->set("strip", true)),
        [](VipsBlob* b) { vips_area_unref(VIPS_AREA(b)); });
    std::size_t uzunluk = 0;
    const auto* veri = static_cast<const std::uint8_t*>(vips_blob_get(blob.get(), &uzunluk));
    Jpeg sonuc;
    sonuc.veri.assign(veri, veri + uzunluk);
    sonuc.en = resim.width();
    sonuc.boy = resim.height();
    return sonuc;
}

} // namespace nurvela
