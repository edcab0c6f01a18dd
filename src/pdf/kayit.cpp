#include "pdf/kayit.hpp"

#include "ortak/dosya.hpp"
#include "pdf/tekrar.hpp"
#include "pdf/tutamak.hpp"

#include <algorithm>

#include <system_error>

namespace nurvela::pdf {
namespace {

// Every page says /Type /Page: strict readers want it, and the duplicate
// removal knows a page by it and never merges two.
void sayfa_tiplerini_yaz(Belge& belge)
{
    pdf_document* d = belge.pdf();
    const SayfaHaritasi harita(belge);
    const int n = mu([&](fz_context* c) { return pdf_count_pages(c, d); });
    for (int i = 0; i < n; ++i)
        mu([&](fz_context* c) {
            pdf_obj* o = pdf_lookup_page_obj(c, d, i);
            if (!pdf_dict_get(c, o, PDF_NAME(Type)))
                pdf_dict_put(c, o, PDF_NAME(Type), PDF_NAME(Page));
        });
}

} // namespace

void kaydet(Belge& belge, const std::filesystem::path& hedef, const KayitAyari& ayar)
{
    if (!belge.pdf())
        throw PdfHatasi("no document");
    pdf_write_options secenek = pdf_default_write_options;
    // Duplicates are merged here, in linear time; MuPDF's own search from level 3
    // on compares every pair of objects. Its collection and renumbering stay.
    secenek.do_garbage = std::min(ayar.cop_toplama, 2);
    secenek.do_compress = ayar.sikistir;
    secenek.do_compress_images = ayar.resimleri_sikistir;
    secenek.do_compress_fonts = ayar.fontlari_sikistir;
    secenek.do_clean = ayar.temizle;
    secenek.do_encrypt = PDF_ENCRYPT_NONE;
    if (ayar.cop_toplama >= 3) {
        sayfa_tiplerini_yaz(belge);
        tekrarlari_birlestir(belge, ayar.cop_toplama >= 4);
    }

    GeciciDosya gecici = GeciciDosya::yanina(hedef);
    const std::string gecici_utf8 = utf8(gecici.yol());
    mu([&](fz_context* c) { pdf_save_document(c, belge.pdf(), gecici_utf8.c_str(), &secenek); });
    gecici.yerine_tasi(hedef);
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
        const SayfaHaritasi harita(belge);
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
