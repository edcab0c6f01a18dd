/*
 * Loads an image by its object number and decodes it to grey or RGB pixels. Resim::yukle checks
 * the object's type before MuPDF loads it, and gri_ya_da_rgb turns the loaded image into a Piksel.
 * Both classes copy the sizes out of the MuPDF object they own, so their getters need no context.
 */
#include "pdf/resim.hpp"

#include "pdf/tutamak.hpp"

namespace nurvela::pdf {

// p_ is declared first, so it already owns the pixmap when the other members read from it. veri_
// points into that pixmap and is valid only as long as p_ holds it.
Piksel::Piksel(Opak<fz_pixmap> p)
    : p_(std::move(p)), en_(p_->w), boy_(p_->h), bant_(p_->n), adim_(p_->stride), veri_(p_->samples)
{
}

Resim::Resim(Opak<fz_image> r) : r_(std::move(r)), en_(r_->w), boy_(r_->h) {}

Resim Resim::yukle(const Belge& belge, int num)
{
    belge.okunabilir_mi();
    // MuPDF loads an image from its indirect reference, not from the dictionary.
    const NesneTutamak ref(mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), num, 0); }));
    const bool resim_mi = mu([&](fz_context* c) {
        return pdf_is_stream(c, ref.get()) &&
               pdf_name_eq(c, pdf_dict_get(c, ref.get(), PDF_NAME(Subtype)), PDF_NAME(Image));
    });
    if (!resim_mi)
        throw PdfHatasi("object " + std::to_string(num) + " is not an image");
    return Resim(Opak<fz_image>(mu([&](fz_context* c) { return pdf_load_image(c, belge.pdf(), ref.get()); })));
}

std::optional<Piksel> Resim::gri_ya_da_rgb(int en, int boy) const
{
    fz_matrix ctm = fz_scale(static_cast<float>(en), static_cast<float>(boy));
    Opak<fz_pixmap> piksel(mu([&](fz_context* c) {
        return fz_get_pixmap_from_image(c, r_.get(), nullptr, &ctm, nullptr, nullptr);
    }));
    fz_context* c = baglam();
    if (fz_pixmap_alpha(c, piksel.get()))
        return std::nullopt;
    fz_colorspace* renk = fz_pixmap_colorspace(c, piksel.get());
    const bool gri = renk && fz_colorspace_type(c, renk) == FZ_COLORSPACE_GRAY;
    fz_colorspace* hedef_renk = gri ? fz_device_gray(c) : fz_device_rgb(c);
    // This compares colour space objects, not types: an ICC-based grey is not fz_device_gray
    // itself, so it is converted too.
    if (renk != hedef_renk)
        piksel.reset(mu([&](fz_context* c) {
            return fz_convert_pixmap(c, piksel.get(), hedef_renk, nullptr, nullptr, fz_default_color_params, 0);
        }));
    return Piksel(std::move(piksel));
}

} // namespace nurvela::pdf
