#include "pdf/kayit.hpp"

#include "ortak/dosya.hpp"
#include "pdf/tutamak.hpp"

#include <system_error>

namespace nurvela::pdf {
namespace {

// Every page says /Type /Page (strict readers want it) and carries its number
// under a key of its own, so no two page dictionaries compare equal.
void sayfalari_ayir(Belge& belge)
{
    pdf_document* d = belge.pdf();
    const int n = mu([&](fz_context* c) { return pdf_count_pages(c, d); });
    for (int i = 0; i < n; ++i)
        mu([&](fz_context* c) {
            pdf_obj* o = pdf_lookup_page_obj(c, d, i);
            if (!pdf_dict_get(c, o, PDF_NAME(Type)))
                pdf_dict_put(c, o, PDF_NAME(Type), PDF_NAME(Page));
            if (n > 1)
                pdf_dict_puts_drop(c, o, "NurvelaSayfa", pdf_new_int(c, i + 1));
        });
}

} // namespace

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
    secenek.do_encrypt = PDF_ENCRYPT_NONE;
    if (ayar.cop_toplama >= 3)
        sayfalari_ayir(belge);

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

int geri_okunan_sayfa_sayisi(const std::filesystem::path& yol)
{
    try {
        const Belge belge = Belge::ac(yol);
        if (belge.kilitli())
            return -1;
        pdf_document* d = belge.pdf();
        const bool katalog = mu([&](fz_context* c) {
            return pdf_is_dict(c, pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Root)));
        });
        if (!katalog)
            return -1;
        const int n = belge.sayfa_sayisi();
        for (int i = 0; i < n; ++i)
            if (!mu([&](fz_context* c) { return pdf_is_dict(c, pdf_lookup_page_obj(c, d, i)); }))
                return -1;
        return belge.onarildi() ? -1 : n;
    } catch (const PdfHatasi&) {
        return -1;
    }
}

} // namespace nurvela::pdf
