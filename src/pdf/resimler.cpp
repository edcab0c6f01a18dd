/*
 * Finds the images that a page's resources name, reads what their dictionaries say, and replaces
 * an image's data with a JPEG. sayfa_resimleri yields object numbers; the other functions take
 * such a number and look the object up afresh, so callers hold no MuPDF pointers between calls.
 * Only resmi_degistir changes the document.
 */
#include "pdf/resimler.hpp"

#include "pdf/tutamak.hpp"

#include <set>

namespace nurvela::pdf {
namespace {

// State of one page's walk, shared by all levels of the recursion. resimler keeps the order of
// discovery, and the sets see to it that an image named by several forms is listed once and a
// shared form is entered once.
struct Tarama {
    std::vector<int> resimler;
    std::set<int> gorulen_resimler;
    std::set<int> gorulen_formlar; // a form that draws itself must not loop forever
};

struct XObje {
    int num;
    int tur; // 1 image, 2 form, 0 anything else
    pdf_obj* kaynaklar;
};

// Each step is its own mu() call, so the C++ containers are filled outside MuPDF's error frames.
void kaynaklari_tara(pdf_obj* kaynaklar, Tarama& t)
{
    // MuPDF gives a missing dictionary the length 0, so a page without resources or a form without
    // XObjects simply ends this level.
    pdf_obj* xobjeler = mu([&](fz_context* c) { return pdf_dict_get(c, kaynaklar, PDF_NAME(XObject)); });
    const int n = mu([&](fz_context* c) { return pdf_dict_len(c, xobjeler); });
    for (int i = 0; i < n; ++i) {
        const XObje x = mu([&](fz_context* c) {
            // The value must stay unresolved here: pdf_to_num gives the number of a reference, but
            // 0 for an object written in place, which the loop then skips.
            pdf_obj* o = pdf_dict_get_val(c, xobjeler, i);
            pdf_obj* tur = pdf_dict_get(c, o, PDF_NAME(Subtype));
            const int t = pdf_name_eq(c, tur, PDF_NAME(Image)) ? 1 : pdf_name_eq(c, tur, PDF_NAME(Form)) ? 2 : 0;
            return XObje{pdf_to_num(c, o), t, pdf_dict_get(c, o, PDF_NAME(Resources))};
        });
        if (x.num <= 0)
            continue;
        if (x.tur == 1 && t.gorulen_resimler.insert(x.num).second)
            t.resimler.push_back(x.num);
        else if (x.tur == 2 && t.gorulen_formlar.insert(x.num).second)
            kaynaklari_tara(x.kaynaklar, t);
    }
}

// MuPDF wants the indirect reference, not the loaded dictionary, to load or
// update a stream.
NesneTutamak dolayli(const Belge& belge, int num)
{
    return NesneTutamak(mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), num, 0); }));
}

} // namespace

std::vector<int> sayfa_resimleri(const Belge& belge, int sayfa)
{
    belge.okunabilir_mi();
    Tarama t;
    kaynaklari_tara(mu([&](fz_context* c) {
                        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, belge.pdf(), sayfa);
                        // A page without its own /Resources takes them from a parent node of the
                        // page tree.
                        return pdf_dict_get_inheritable(c, sayfa_nesnesi, PDF_NAME(Resources));
                    }),
                    t);
    return t.resimler;
}

ResimSozlugu resim_sozlugu(const Belge& belge, int num)
{
    belge.okunabilir_mi();
    const NesneTutamak ref = dolayli(belge, num);
    return mu([&](fz_context* c) {
        ResimSozlugu s;
        pdf_obj* o = ref.get();
        s.akis = pdf_is_stream(c, o);
        s.en = pdf_dict_get_int(c, o, PDF_NAME(Width));
        s.boy = pdf_dict_get_int(c, o, PDF_NAME(Height));
        s.bit = pdf_dict_get_int(c, o, PDF_NAME(BitsPerComponent));
        s.sablon_maske = pdf_dict_get_bool(c, o, PDF_NAME(ImageMask));
        // /Mask is either an array of colour ranges or a separate mask stream; only the array
        // counts as a colour key.
        s.renk_anahtari = pdf_is_array(c, pdf_dict_get(c, o, PDF_NAME(Mask)));
        s.veride_alfa = pdf_dict_get_int(c, o, PDF_NAME(SMaskInData)) != 0;
        pdf_obj* yumusak = pdf_dict_get(c, o, PDF_NAME(SMask));
        s.onceden_karistirilmis = yumusak && pdf_dict_get(c, yumusak, PDF_NAME(Matte));

        // /Filter may be a name or an array. [/DCTDecode] is unwrapped and counts as JPEG, while
        // [/FlateDecode /DCTDecode] stays an array, equals no name and leaves jpeg_kodlu false.
        pdf_obj* filtre = pdf_dict_get(c, o, PDF_NAME(Filter));
        if (pdf_is_array(c, filtre) && pdf_array_len(c, filtre) == 1)
            filtre = pdf_array_get(c, filtre, 0);
        pdf_obj* renk = pdf_dict_get(c, o, PDF_NAME(ColorSpace));
        s.jpeg_kodlu = pdf_name_eq(c, filtre, PDF_NAME(DCTDecode));
        s.duz_jpeg = s.jpeg_kodlu &&
                     (pdf_name_eq(c, renk, PDF_NAME(DeviceRGB)) || pdf_name_eq(c, renk, PDF_NAME(DeviceGray))) &&
                     !pdf_dict_get(c, o, PDF_NAME(Decode)) && !pdf_dict_get(c, o, PDF_NAME(DecodeParms)) &&
                     s.bit == 8;
        return s;
    });
}

std::vector<std::uint8_t> ham_akis(const Belge& belge, int num)
{
    belge.okunabilir_mi();
    const TamponTutamak ham(mu([&](fz_context* c) { return pdf_load_raw_stream_number(c, belge.pdf(), num); }));
    unsigned char* veri = nullptr;
    // The pointer belongs to ham, so the bytes are copied before it goes out of scope.
    const std::size_t n = fz_buffer_storage(baglam(), ham.get(), &veri);
    return std::vector<std::uint8_t>(veri, veri + n);
}

std::optional<std::size_t> ham_akis_boyu(const Belge& belge, int num)
{
    // The whole stream is loaded just to measure it, so this is no cheap query. A PdfHatasi
    // becomes an empty result, unlike in ham_akis, which lets it through.
    try {
        belge.okunabilir_mi();
        const TamponTutamak ham(mu([&](fz_context* c) { return pdf_load_raw_stream_number(c, belge.pdf(), num); }));
        return fz_buffer_storage(baglam(), ham.get(), nullptr);
    } catch (const PdfHatasi&) {
        return std::nullopt;
    }
}

void resmi_degistir(Belge& belge, int num, const std::uint8_t* jpeg, std::size_t boyut, int en, int boy, int bant)
{
    belge.okunabilir_mi();
    // Checked before the document is touched, so a wrong band count leaves the image as it was.
    if (bant != 1 && bant != 3)
        throw PdfHatasi("a JPEG image has 1 or 3 bands, not " + std::to_string(bant));
    const TamponTutamak veri(mu([&](fz_context* c) { return fz_new_buffer_from_copied_data(c, jpeg, boyut); }));
    const NesneTutamak ref = dolayli(belge, num);
    mu([&](fz_context* c) {
        pdf_obj* o = ref.get();
        // The final 1 marks the data as already encoded, so the keys that describe it are set by
        // hand below. DecodeParms, Decode and DL belonged to the old data and would misdescribe
        // the new. Keys not named here, such as SMask, stay in place.
        pdf_update_stream(c, belge.pdf(), o, veri.get(), 1);
        pdf_dict_put(c, o, PDF_NAME(Filter), PDF_NAME(DCTDecode));
        pdf_dict_del(c, o, PDF_NAME(DecodeParms));
        pdf_dict_del(c, o, PDF_NAME(Decode));
        pdf_dict_del(c, o, PDF_NAME(DL));
        pdf_dict_put_int(c, o, PDF_NAME(Width), en);
        pdf_dict_put_int(c, o, PDF_NAME(Height), boy);
        pdf_dict_put_int(c, o, PDF_NAME(BitsPerComponent), 8);
        pdf_dict_put(c, o, PDF_NAME(ColorSpace), bant == 1 ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
    });
}

} // namespace nurvela::pdf
