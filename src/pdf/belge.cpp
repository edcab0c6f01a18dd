#include "pdf/belge.hpp"

#include "ortak/dosya.hpp"

namespace nurvela::pdf {

int dondurme_duzelt(int derece)
{
    const int r = ((derece % 360) + 360) % 360;
    return (r / 90) * 90;
}

Belge Belge::ac(const std::filesystem::path& yol)
{
    const std::string ad = utf8(yol);
    Belge b(BelgeTutamak(mu([&](fz_context* c) { return pdf_open_document(c, ad.c_str()); })));
    b.sifresiz_dene();
    return b;
}

Belge Belge::bellekte_ac(const std::filesystem::path& yol)
{
    const std::string ad = utf8(yol);
    TamponTutamak veri(mu([&](fz_context* c) { return fz_read_file(c, ad.c_str()); }));
    using AkisTutamak = Tutamak<fz_stream, fz_drop_stream>;
    AkisTutamak akis(mu([&](fz_context* c) { return fz_open_buffer(c, veri.get()); }));
    Belge b(BelgeTutamak(mu([&](fz_context* c) { return pdf_open_document_with_stream(c, akis.get()); })));
    b.sifresiz_dene();
    return b;
}

void Belge::sifresiz_dene()
{
    if (mu([&](fz_context* c) { return pdf_needs_password(c, pdf()); }))
        kilitli_ = !mu([&](fz_context* c) { return pdf_authenticate_password(c, pdf(), ""); });
}

Belge Belge::yeni()
{
    return Belge(BelgeTutamak(mu([](fz_context* c) { return pdf_create_document(c); })));
}

bool Belge::sifre_dene(const std::string& sifre)
{
    if (!d_)
        throw PdfHatasi("no document");
    if (mu([&](fz_context* c) { return pdf_authenticate_password(c, pdf(), sifre.c_str()); }))
        kilitli_ = false;
    return !kilitli_;
}

bool Belge::onarildi() const
{
    okunabilir_mi();
    return mu([&](fz_context* c) { return pdf_was_repaired(c, pdf()); }) != 0;
}

void Belge::okunabilir_mi() const
{
    if (!d_)
        throw PdfHatasi("no document");
    if (kilitli_)
        throw PdfHatasi("document needs a password");
}

int Belge::sayfa_sayisi() const
{
    okunabilir_mi();
    return mu([&](fz_context* c) { return pdf_count_pages(c, pdf()); });
}

fz_rect Belge::sinir(int sayfa) const
{
    okunabilir_mi();
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, fz(), sayfa); }));
    return mu([&](fz_context* c) { return fz_bound_page(c, s.get()); });
}

int Belge::dondurme(int sayfa) const
{
    okunabilir_mi();
    const int r = mu([&](fz_context* c) {
        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, pdf(), sayfa);
        return pdf_to_int(c, pdf_dict_get_inheritable(c, sayfa_nesnesi, PDF_NAME(Rotate)));
    });
    return dondurme_duzelt(r);
}

void Belge::dondurme_yaz(int sayfa, int derece)
{
    okunabilir_mi();
    const int r = dondurme_duzelt(derece);
    mu([&](fz_context* c) {
        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, pdf(), sayfa);
        pdf_dict_put_int(c, sayfa_nesnesi, PDF_NAME(Rotate), r);
    });
}

} // namespace nurvela::pdf
