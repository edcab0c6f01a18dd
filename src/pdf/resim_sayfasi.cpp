#include "pdf/resim_sayfasi.hpp"

#include "pdf/sayfa_yaz.hpp"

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
    const std::string icerik = "q " + icerik_sayisi(en) + " 0 0 " + icerik_sayisi(boy) + " 0 0 cm /Im0 Do Q";
    icerikli_sayfa_ekle(belge, en, boy, kaynaklar.get(), icerik);
}

} // namespace nurvela::pdf
