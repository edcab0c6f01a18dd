#include "pdf/resim_sayfasi.hpp"

namespace nurvela::pdf {

void jpeg_sayfasi_ekle(Belge& belge, const unsigned char* veri, std::size_t boyut, float en, float boy)
{
    belge.okunabilir_mi();
    TamponTutamak jpeg(mu([&](fz_context* c) { return fz_new_buffer_from_copied_data(c, veri, boyut); }));
    ResimTutamak resim(mu([&](fz_context* c) { return fz_new_image_from_buffer(c, jpeg.get()); }));
    NesneTutamak resim_nesnesi(mu([&](fz_context* c) { return pdf_add_image(c, belge.pdf(), resim.get()); }));
    NesneTutamak kaynaklar(mu([&](fz_context* c) {
        pdf_obj* k = pdf_new_dict(c, belge.pdf(), 1);
        pdf_dict_puts(c, pdf_dict_put_dict(c, k, PDF_NAME(XObject), 1), "Im0", resim_nesnesi.get());
        return k;
    }));
    TamponTutamak icerik(mu([](fz_context* c) { return fz_new_buffer(c, 64); }));
    mu([&](fz_context* c) { fz_append_printf(c, icerik.get(), "q %g 0 0 %g 0 0 cm /Im0 Do Q", en, boy); });
    NesneTutamak sayfa(mu([&](fz_context* c) {
        return pdf_add_page(c, belge.pdf(), fz_make_rect(0, 0, en, boy), 0, kaynaklar.get(), icerik.get());
    }));
    mu([&](fz_context* c) { pdf_insert_page(c, belge.pdf(), -1, sayfa.get()); });
}

} // namespace nurvela::pdf
