#include "donusturucu/donusturucu.hpp"

#include "donusturucu/kurulum.hpp"
#include "donusturucu/resim_modulu.hpp"
#include "donusturucu/uzantilar.hpp"
#include "pdf/kayit.hpp"
#include "pdf/resim_sayfasi.hpp"

namespace nurvela {

void Donusturucu::resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)
{
    donusturucu_hazirla();
    const bool heic = kucuk_harf(uzanti(kaynak)) == ".heic";
    if (heic && !HEIC_AKTIF)
        throw DonusumHatasi("HEIC desteği kurulu değil (HEIC fotoğrafları için libheif ile HEVC çözücüsü "
                            "libde265 gerekir; Debian ve Ubuntu'da: apt install libheif1 libde265-0).");

    // The module decodes and encodes; the pages are made here, with the program's
    // own PDF layer.
    pdf::Belge pdf = pdf::Belge::yeni();
    resim_modulu().kareler(kaynak, heic, [&](ResimKaresi&& kare) {
        pdf::jpeg_sayfasi_ekle(pdf, kare.jpeg.veri.data(), kare.jpeg.veri.size(), static_cast<float>(kare.sayfa.en),
                               static_cast<float>(kare.sayfa.boy));
    });
    if (pdf.sayfa_sayisi() == 0)
        throw DonusumHatasi("Resimden sayfa üretilemedi.");
    pdf::kaydet(pdf, hedef, pdf::KayitAyari::sikistirilmis(3));
}

void Donusturucu::belge_resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                                  BelgeGorunumu)
{
    // Straightening comes with its own module; until then the photo goes as it is.
    resim_pdf(kaynak, hedef);
}

} // namespace nurvela
