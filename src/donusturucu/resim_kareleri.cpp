#include "donusturucu/resim_kareleri.hpp"

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/heic.hpp"
#include "donusturucu/kare.hpp"
#include "ortak/dosya.hpp"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

using vips::VImage;

namespace nurvela {
namespace {

// libvips errors end in a line feed and may span lines; the message shows one.
std::string tek_satir(std::string metin)
{
    std::replace(metin.begin(), metin.end(), '\n', ' ');
    const auto son = metin.find_last_not_of(' ');
    return son == std::string::npos ? std::string() : metin.substr(0, son + 1);
}

// JPEG and WebP can decode at a fraction of their size: a huge photo then never
// exists whole in memory. The factor leaves at least 4000 px for Lanczos.
int yuklerken_kucult(const VImage& baslik)
{
    const std::string_view yukleyici = baslik.get_typeof("vips-loader") ? baslik.get_string("vips-loader") : "";
    if (!yukleyici.starts_with("jpegload") && !yukleyici.starts_with("webpload"))
        return 1;
    const int uzun = std::max(baslik.width(), baslik.height());
    int kat = 1;
    while (kat < 8 && uzun / (kat * 2) >= MAKS_RESIM_PX)
        kat *= 2;
    return kat;
}

// Decoding streams top to bottom, and a file that ends early is a failure: a
// half-grey page must not pass for the picture.
vips::VOption* yukleme_secenekleri()
{
    return VImage::option()->set("access", VIPS_ACCESS_SEQUENTIAL)->set("fail_on", VIPS_FAIL_ON_TRUNCATED);
}

VImage kare_yukle(const std::string& yol, const VImage& baslik, int sayfa, int kare_sayisi)
{
    vips::VOption* secenek = yukleme_secenekleri();
    if (kare_sayisi > 1)
        secenek->set("page", sayfa);
    if (const int kat = yuklerken_kucult(baslik); kat > 1) {
        const std::string_view yukleyici = baslik.get_string("vips-loader");
        if (yukleyici.starts_with("jpegload"))
            secenek->set("shrink", kat);
        else
            secenek->set("scale", 1.0 / kat);
    }
    VImage kare = VImage::new_from_file(yol.c_str(), secenek);
    kare_boyutunu_denetle(kare.width(), kare.height()); // the header only has been read
    return kare;
}

// Called inside a catch block for a file that opened and then failed to decode
// (cut short, damaged inside): the library's account travels as the cause.
[[noreturn]] void resim_okunamadi()
{
    std::throw_with_nested(DonusumHatasi("Resim okunamadı (dosya bozuk olabilir)."));
}

// What becomes of each decoded frame.
using KareIsi = std::function<void(VImage)>;

void vips_kareleri(const std::filesystem::path& kaynak, const KareIsi& is)
{
    const std::string yol = utf8(kaynak);
    VImage baslik;
    // libvips keeps one error text for the process and appends to it; start clean
    // so the message names this file's trouble only.
    vips_error_clear();
    try {
        baslik = VImage::new_from_file(yol.c_str(), yukleme_secenekleri());
    } catch (const vips::VError& e) {
        vips_error_clear();
        throw DonusumHatasi("Resim açılamadı: " + tek_satir(e.what()));
    }
    const int kare_sayisi =
        baslik.get_typeof(VIPS_META_N_PAGES) ? std::max(1, baslik.get_int(VIPS_META_N_PAGES)) : 1;
    // libvips decodes lazily: the pixels are read while the frame is encoded.
    try {
        for (int i = 0; i < kare_sayisi; ++i)
            is(kare_yukle(yol, baslik, i, kare_sayisi));
    } catch (const vips::VError&) {
        vips_error_clear();
        resim_okunamadi();
    }
}

void heic_kareleri(const std::filesystem::path& kaynak, const KareIsi& is)
{
    const HeicDosyasi heic(kaynak);
    try {
        for (int i = 0; i < heic.kare_sayisi(); ++i)
            is(heic.kare(i));
    } catch (const HeifHatasi&) {
        resim_okunamadi();
    }
}

void kareleri_gez(const std::filesystem::path& kaynak, bool heic, const KareIsi& is)
{
    if (heic)
        heic_kareleri(kaynak, is);
    else
        vips_kareleri(kaynak, is);
}

} // namespace

void resim_kareleri(const std::filesystem::path& kaynak, bool heic, const KareAlici& al)
{
    kareleri_gez(kaynak, heic, [&](VImage kare) { al(kareyi_kodla(std::move(kare))); });
}

void gri_resim_kareleri(const std::filesystem::path& kaynak, bool heic, const GriKareAlici& al)
{
    kareleri_gez(kaynak, heic, [&](VImage kare) {
        const VImage gri = gri_kare(std::move(kare));
        std::size_t boyut = 0;
        const std::unique_ptr<void, decltype(&g_free)> piksel(gri.write_to_memory(&boyut), g_free);
        al(GriResim{static_cast<const std::uint8_t*>(piksel.get()), gri.width(), gri.height(), gri.width()});
    });
}

} // namespace nurvela
