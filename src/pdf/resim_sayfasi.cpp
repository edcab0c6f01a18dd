/*
 * Appends pages that are filled by one picture. Both entry points turn their input into an image
 * object of the document and hand it to resim_sayfasi_ekle, which names it in the page's resources
 * and writes the content that draws it. A JPEG keeps its encoded bytes, while a 1-bit picture is
 * encoded in two ways and one result is stored.
 */
#include "pdf/resim_sayfasi.hpp"

#include "pdf/sayfa_yaz.hpp"

#include <algorithm>
#include <vector>

namespace nurvela::pdf {

namespace {

void resim_sayfasi_ekle(Belge& belge, pdf_obj* resim_nesnesi, float en, float boy)
{
    NesneTutamak kaynaklar(mu([&](fz_context* c) {
        pdf_obj* k = pdf_new_dict(c, belge.pdf(), 1);
        pdf_dict_puts(c, pdf_dict_put_dict(c, k, PDF_NAME(XObject), 1), "Im0", resim_nesnesi);
        return k;
    }));
    // PDF draws an image into a unit square, so the cm matrix stretches it to the page: en 595 and
    // boy 842 scale it by 595 across and 842 up. The name after the matrix must match the key put
    // into the resource dictionary above.
    const std::string icerik = "q " + icerik_sayisi(en) + " 0 0 " + icerik_sayisi(boy) + " 0 0 cm /Im0 Do Q";
    icerikli_sayfa_ekle(belge, en, boy, kaynaklar.get(), icerik);
}

} // namespace

void jpeg_sayfasi_ekle(Belge& belge, const unsigned char* veri, std::size_t boyut, float en, float boy)
{
    belge.okunabilir_mi();
    TamponTutamak jpeg(mu([&](fz_context* c) { return fz_new_buffer_from_copied_data(c, veri, boyut); }));
    ResimTutamak resim(mu([&](fz_context* c) { return fz_new_image_from_buffer(c, jpeg.get()); }));
    NesneTutamak resim_nesnesi(mu([&](fz_context* c) { return pdf_add_image(c, belge.pdf(), resim.get()); }));
    resim_sayfasi_ekle(belge, resim_nesnesi.get(), en, boy);
}

void bit_sayfasi_ekle(Belge& belge, const unsigned char* bitler, int px_en, int px_boy, std::ptrdiff_t adim,
                      float en, float boy)
{
    belge.okunabilir_mi();
    // Bytes in a row, rounded up: 10 pixels give (10 + 7) / 8 = 2. Whatever lies between this and
    // adim is padding and is not copied.
    const std::size_t satir = (static_cast<std::size_t>(px_en) + 7) / 8;
    // Rows packed end to end, as both encoders read them (1 white, as the fax
    // decoder gives it back without BlackIs1).
    std::vector<unsigned char> duz(satir * px_boy);
    for (int y = 0; y < px_boy; ++y)
        std::copy_n(bitler + y * adim, satir, duz.data() + y * satir);
    TamponTutamak g4(mu([&](fz_context* c) { return fz_compress_ccitt_fax_g4(c, duz.data(), px_en, px_boy); }));
    TamponTutamak flate(mu([&](fz_context* c) {
        std::size_t boyut = 0;
        unsigned char* veri = fz_new_deflated_data(c, &boyut, duz.data(), duz.size(), FZ_DEFLATE_BEST);
        return fz_new_buffer_from_data(c, veri, boyut);
    }));
    const auto boyut = [](const TamponTutamak& t) {
        return mu([&](fz_context* c) { return fz_buffer_storage(c, t.get(), nullptr); });
    };
    // On a tie the fax coding is taken.
    const bool fax = boyut(g4) <= boyut(flate);

    NesneTutamak sozluk(mu([&](fz_context* c) { return pdf_new_dict(c, belge.pdf(), 8); }));
    mu([&](fz_context* c) {
        pdf_obj* s = sozluk.get();
        pdf_dict_put(c, s, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(c, s, PDF_NAME(Subtype), PDF_NAME(Image));
        pdf_dict_put_int(c, s, PDF_NAME(Width), px_en);
        pdf_dict_put_int(c, s, PDF_NAME(Height), px_boy);
        pdf_dict_put(c, s, PDF_NAME(ColorSpace), PDF_NAME(DeviceGray));
        pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 1);
        if (fax) {
            pdf_dict_put(c, s, PDF_NAME(Filter), PDF_NAME(CCITTFaxDecode));
            pdf_obj* p = pdf_dict_put_dict(c, s, PDF_NAME(DecodeParms), 3);
            // A negative K means Group 4 coding. Columns is needed because a decoder assumes 1728
            // without it, which would break the rows of any other width.
            pdf_dict_put_int(c, p, PDF_NAME(K), -1);
            pdf_dict_put_int(c, p, PDF_NAME(Columns), px_en);
            pdf_dict_put_int(c, p, PDF_NAME(Rows), px_boy);
        } else {
            pdf_dict_put(c, s, PDF_NAME(Filter), PDF_NAME(FlateDecode));
        }
    });
    // The final 1 says that the data is already encoded, so it is stored as given and must match
    // the Filter chosen above.
    NesneTutamak resim_nesnesi(mu([&](fz_context* c) {
        return pdf_add_stream(c, belge.pdf(), fax ? g4.get() : flate.get(), sozluk.get(), 1);
    }));
    resim_sayfasi_ekle(belge, resim_nesnesi.get(), en, boy);
}

} // namespace nurvela::pdf
