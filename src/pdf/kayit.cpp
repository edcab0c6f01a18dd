#include "pdf/kayit.hpp"

#include "ortak/dosya.hpp"
#include "pdf/tutamak.hpp"

#include <system_error>

namespace nurvela::pdf {

void kaydet(Belge& belge, const std::filesystem::path& hedef, const KayitAyari& ayar)
{
    if (!belge.pdf())
        throw PdfHatasi("no document");
    pdf_write_options secenek = pdf_default_write_options;
    secenek.do_garbage = ayar.cop_toplama;
    secenek.do_compress = ayar.sikistir;
    secenek.do_compress_images = ayar.resimleri_sikistir;
    secenek.do_compress_fonts = ayar.fontlari_sikistir;
    secenek.do_clean = ayar.temizle;

    const std::filesystem::path gecici = gecici_ad(hedef);
    const std::string gecici_utf8 = utf8(gecici);
    try {
        mu([&](fz_context* c) { pdf_save_document(c, belge.pdf(), gecici_utf8.c_str(), &secenek); });
        yerine_tasi(gecici, hedef);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(gecici, ec);
        throw;
    }
}

} // namespace nurvela::pdf
