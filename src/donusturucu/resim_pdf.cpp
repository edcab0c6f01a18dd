#include "donusturucu/donusturucu.hpp"

#include "donusturucu/belge_modulu.hpp"
#include "donusturucu/kurulum.hpp"
#include "donusturucu/resim_modulu.hpp"
#include "donusturucu/uzantilar.hpp"
#include "pdf/kayit.hpp"
#include "pdf/resim_sayfasi.hpp"

namespace nurvela {
namespace {

// A greyscale document page is mostly white paper after its lighting is evened
// out: this quality keeps the text clean at a fraction of the photo's size.
constexpr int BELGE_JPEG_KALITESI = 70;

// Starts the image code and says whether `kaynak` is a HEIC photo, which needs
// libheif with its HEVC decoder.
bool resim_hazirla(const std::filesystem::path& kaynak)
{
    donusturucu_hazirla();
    const bool heic = kucuk_harf(uzanti(kaynak)) == ".heic";
    if (heic && !HEIC_AKTIF)
        throw DonusumHatasi("HEIC desteği kurulu değil (HEIC fotoğrafları için libheif ile HEVC çözücüsü "
                            "libde265 gerekir; Debian ve Ubuntu'da: apt install libheif1 libde265-0).");
    return heic;
}

// Every frame as the page it is, the picture as it is.
pdf::Belge resim_sayfalari(const std::filesystem::path& kaynak, bool heic)
{
    // The module decodes and encodes; the pages are made here, with the program's
    // own PDF layer.
    pdf::Belge pdf = pdf::Belge::yeni();
    resim_modulu().kareler(kaynak, heic, [&](ResimKaresi&& kare) {
        pdf::jpeg_sayfasi_ekle(pdf, kare.jpeg.veri.data(), kare.jpeg.veri.size(), static_cast<float>(kare.sayfa.en),
                               static_cast<float>(kare.sayfa.boy));
    });
    return pdf;
}

void belge_sayfasi_ekle(pdf::Belge& pdf, const BelgeSayfasi& s)
{
    const auto en = static_cast<float>(s.sayfa.en), boy = static_cast<float>(s.sayfa.boy);
    if (s.bit == 1) {
        pdf::bit_sayfasi_ekle(pdf, s.piksel.data(), s.en, s.boy, s.adim, en, boy);
        return;
    }
    const Jpeg jpeg = jpeg_kodla(s.piksel.data(), s.en, s.boy, 1, s.adim, BELGE_JPEG_KALITESI);
    pdf::jpeg_sayfasi_ekle(pdf, jpeg.veri.data(), jpeg.veri.size(), en, boy);
}

void sayfalari_kaydet(pdf::Belge& pdf, const std::filesystem::path& hedef)
{
    if (pdf.sayfa_sayisi() == 0)
        throw DonusumHatasi("Resimden sayfa üretilemedi.");
    pdf::kaydet(pdf, hedef, pdf::KayitAyari::sikistirilmis(3));
}

} // namespace

void Donusturucu::resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)
{
    pdf::Belge pdf = resim_sayfalari(kaynak, resim_hazirla(kaynak));
    sayfalari_kaydet(pdf, hedef);
}

void Donusturucu::belge_resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                                  BelgeGorunumu gorunum)
{
    // The straightening support first: where it is missing, that is what the user
    // must hear, whatever else is missing too.
    const BelgeModulu& belge = belge_modulu();
    const bool heic = resim_hazirla(kaynak);

    // A file of several frames is straightened whole or not at all: one page cut
    // out and its neighbour left as a photo would read as a mistake.
    pdf::Belge pdf = pdf::Belge::yeni();
    bool hepsi_bulundu = true;
    resim_modulu().gri_kareler(kaynak, heic, [&](const GriResim& foto) {
        if (!hepsi_bulundu)
            return;
        const std::optional<Koseler> koseler = belge.sayfa_bul(foto);
        if (!koseler) {
            hepsi_bulundu = false;
            return;
        }
        belge_sayfasi_ekle(pdf, belge.sayfa_duzelt(foto, *koseler, gorunum));
    });
    if (!hepsi_bulundu) {
        pdf = resim_sayfalari(kaynak, heic);
        pdf.bilgi_yaz(BELGE_BULUNAMADI_ANAHTARI, "1");
    }
    sayfalari_kaydet(pdf, hedef);
}

} // namespace nurvela
