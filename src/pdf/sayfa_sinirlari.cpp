#include "pdf/sayfa_sinirlari.hpp"

#include "pdf/tutamak.hpp"

namespace nurvela::pdf {

namespace {

// MuPDF's own page transform (what fz_bound_page applies to a loaded page), for
// every page in one pass over the cached page tree. `kutular` holds a slot a page.
void sinirlari_oku(fz_context* c, pdf_document* d, Dikdortgen* kutular, int n)
{
    pdf_load_page_tree(c, d);
    fz_try(c)
    {
        for (int i = 0; i < n; ++i) {
            fz_rect kutu;
            fz_matrix ctm;
            pdf_page_obj_transform(c, pdf_lookup_page_obj(c, d, i), &kutu, &ctm);
            const fz_rect r = fz_transform_rect(kutu, ctm);
            kutular[i] = {r.x0, r.y0, r.x1, r.y1};
        }
    }
    fz_always(c) { pdf_drop_page_tree(c, d); }
    fz_catch(c) { fz_rethrow(c); }
}

} // namespace

std::vector<Dikdortgen> sayfa_sinirlari(const Belge& belge)
{
    belge.okunabilir_mi();
    std::vector<Dikdortgen> kutular(static_cast<std::size_t>(belge.sayfa_sayisi()));
    mu([&](fz_context* c) { sinirlari_oku(c, belge.pdf(), kutular.data(), static_cast<int>(kutular.size())); });
    return kutular;
}

} // namespace nurvela::pdf
