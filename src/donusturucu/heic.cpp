#include "donusturucu/heic.hpp"

#include "donusturucu/donusum_hatasi.hpp"
#include "donusturucu/kare.hpp"
#include "ortak/dosya.hpp"

#include <libheif/heif.h>

#include <cstring>

namespace nurvela {
namespace {

template <class T, void (*Birak)(const T*)>
struct HeifSil {
    void operator()(T* p) const { Birak(p); }
};
using TutamakPtr = std::unique_ptr<heif_image_handle, HeifSil<heif_image_handle, heif_image_handle_release>>;
using ResimPtr = std::unique_ptr<heif_image, HeifSil<heif_image, heif_image_release>>;

} // namespace

HeicDosyasi::HeicDosyasi(const std::filesystem::path& yol) : ctx_(heif_context_alloc())
{
    if (!ctx_)
        throw DonusumHatasi("Resim açılamadı: libheif bellek ayıramadı");
    const heif_error h = heif_context_read_from_file(ctx_, utf8(yol).c_str(), nullptr);
    if (h.code != heif_error_Ok) {
        // The message belongs to the context: read it before the context goes.
        const std::string neden = h.message ? h.message : "";
        heif_context_free(ctx_);
        throw DonusumHatasi("Resim açılamadı: " + neden);
    }
    const int n = heif_context_get_number_of_top_level_images(ctx_);
    kimlikler_.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0)
        heif_context_get_list_of_top_level_image_IDs(ctx_, kimlikler_.data(), n);
}

HeicDosyasi::~HeicDosyasi()
{
    heif_context_free(ctx_);
}

vips::VImage HeicDosyasi::kare(int i) const
{
    heif_image_handle* ham_tutamak = nullptr;
    heif_error h = heif_context_get_image_handle(ctx_, kimlikler_.at(static_cast<std::size_t>(i)), &ham_tutamak);
    if (h.code != heif_error_Ok)
        throw HeifHatasi(std::string("libheif: ") + h.message);
    const TutamakPtr tutamak(ham_tutamak);

    const long long en = heif_image_handle_get_width(tutamak.get());
    const long long boy = heif_image_handle_get_height(tutamak.get());
    kare_boyutunu_denetle(en, boy);

    heif_image* ham_resim = nullptr;
    h = heif_decode_image(tutamak.get(), &ham_resim, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
    if (h.code != heif_error_Ok)
        throw HeifHatasi(std::string("libheif: ") + h.message);
    ResimPtr resim(ham_resim);

    const int w = heif_image_get_width(resim.get(), heif_channel_interleaved);
    const int hgt = heif_image_get_height(resim.get(), heif_channel_interleaved);
    int adim = 0;
    uint8_t* satirlar = heif_image_get_plane(resim.get(), heif_channel_interleaved, &adim);
    if (!satirlar || w <= 0 || hgt <= 0 || adim < w * 3)
        throw HeifHatasi("libheif: çözülen resimde piksel yok");

    // A 200 MP photo is 600 MB of RGB: libvips takes the pixels where libheif
    // decoded them instead of a copy. libvips wants the rows packed and libheif
    // pads them, so they move up in place (each row to a place at or before its
    // own); libheif's image goes when libvips closes the image.
    const std::size_t satir = static_cast<std::size_t>(w) * 3;
    for (int y = 1; y < hgt && static_cast<std::size_t>(adim) != satir; ++y)
        std::memmove(satirlar + satir * y, satirlar + static_cast<std::ptrdiff_t>(adim) * y, satir);
    vips::VImage im = vips::VImage::new_from_memory(satirlar, satir * static_cast<std::size_t>(hgt), w, hgt, 3,
                                                    VIPS_FORMAT_UCHAR);
    const auto birak = +[](VipsImage*, gpointer r) { heif_image_release(static_cast<heif_image*>(r)); };
    g_signal_connect(im.get_image(), "postclose", G_CALLBACK(birak), resim.release());
    return im.copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

} // namespace nurvela
