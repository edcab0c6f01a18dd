/*
 * Builds a page from its size, resources and content, links it into the page tree, and rounds
 * numbers for such content.
 */
#include "pdf/sayfa_yaz.hpp"

#include "ortak/sayi.hpp"

#include <cmath>

namespace nurvela::pdf {

void icerikli_sayfa_ekle(Belge& belge, float en, float boy, pdf_obj* kaynaklar, const std::string& icerik, int konum)
{
    belge.okunabilir_mi();
    TamponTutamak akis;
    if (!icerik.empty())
        akis = TamponTutamak(mu([&](fz_context* c) {
            return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(icerik.data()),
                                                  icerik.size());
        }));
    // pdf_add_page only creates the object; it joins the page tree at pdf_insert_page below.
    NesneTutamak sayfa(mu([&](fz_context* c) {
        return pdf_add_page(c, belge.pdf(), fz_make_rect(0, 0, en, boy), 0, kaynaklar, akis.get());
    }));
    mu([&](fz_context* c) { pdf_insert_page(c, belge.pdf(), konum, sayfa.get()); });
}

// For example, -0.0004 scales to -0.4, rounds to -0 and ends as 0.
std::string icerik_sayisi(double deger)
{
    // + 0.0 turns a rounded -0 into 0.
    return sayi_yaz(std::round(deger * 1000.0) / 1000.0 + 0.0);
}

} // namespace nurvela::pdf
