#include "compress/resimler.hpp"

#include <set>

namespace nurvela {
namespace {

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
    pdf_obj* xobjeler = pdf::mu([&](fz_context* c) { return pdf_dict_get(c, kaynaklar, PDF_NAME(XObject)); });
    const int n = pdf::mu([&](fz_context* c) { return pdf_dict_len(c, xobjeler); });
    for (int i = 0; i < n; ++i) {
        const XObje x = pdf::mu([&](fz_context* c) {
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

} // namespace

std::vector<int> sayfa_resimleri(const pdf::Belge& belge, int sayfa)
{
    belge.okunabilir_mi();
    Tarama t;
    kaynaklari_tara(pdf::mu([&](fz_context* c) {
                        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, belge.pdf(), sayfa);
                        return pdf_dict_get_inheritable(c, sayfa_nesnesi, PDF_NAME(Resources));
                    }),
                    t);
    return t.resimler;
}

std::optional<std::size_t> ham_akis_boyu(const pdf::Belge& belge, int num)
{
    try {
        pdf::TamponTutamak ham(pdf::mu([&](fz_context* c) { return pdf_load_raw_stream_number(c, belge.pdf(), num); }));
        return fz_buffer_storage(pdf::baglam(), ham.get(), nullptr);
    } catch (const pdf::PdfHatasi&) {
        return std::nullopt;
    }
}

} // namespace nurvela
