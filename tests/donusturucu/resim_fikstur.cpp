/*
 * Builds test images with libvips and reads converted PDFs back through MuPDF. The image half
 * makes flat colours and multi-frame files; the PDF half opens the given file afresh on each call
 * and reports its first image, a rendered colour or the page count.
 */
#include "resim_fikstur.hpp"

#include "pdf/ciz.hpp"
#include "pdf/tutamak.hpp"
#include "ortak/dosya.hpp"

using vips::VImage;

namespace nurvela::test {

VImage duz_renk(int en, int boy, const std::vector<double>& renk, VipsInterpretation yorum)
{
    // The black image only supplies the size; the number of values in renk sets the bands. The
    // last copy relabels the colour space without converting pixels.
    return VImage::black(en, boy)
        .new_from_image(renk)
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", yorum));
}

void kareler_yaz(const std::vector<VImage>& kareler, const std::filesystem::path& hedef)
{
    // Frames are stacked in one column and page-height tells the writer where to cut: three 60 x
    // 40 frames become a 60 x 120 strip. The list must not be empty.
    VImage serit = VImage::arrayjoin(kareler, VImage::option()->set("across", 1)).copy();
    serit.set("page-height", kareler.front().height());
    serit.write_to_file(utf8(hedef).c_str());
}

SayfaResmi sayfa_resmi(const std::filesystem::path& yol, int sayfa)
{
    using namespace pdf;
    const Belge belge = Belge::ac(yol);
    SayfaResmi s;
    const Dikdortgen r = belge.sinir(sayfa);
    s.sayfa_en = r.x1 - r.x0;
    s.sayfa_boy = r.y1 - r.y0;
    char filtre[64] = "", uzay[64] = "";
    int en = 0, boy = 0, maske = 0;
    // MuPDF leaves by longjmp on an error, so the callback fills only plain buffers and ints.
    mu([&](fz_context* c) {
        pdf_obj* sayfa_nesnesi = pdf_lookup_page_obj(c, belge.pdf(), sayfa);
        pdf_obj* xo = pdf_dict_getp(c, sayfa_nesnesi, "Resources/XObject");
        pdf_obj* im = pdf_dict_get_val(c, xo, 0);
        fz_strlcpy(filtre, pdf_to_name(c, pdf_dict_get(c, im, PDF_NAME(Filter))), sizeof filtre);
        fz_strlcpy(uzay, pdf_to_name(c, pdf_dict_get(c, im, PDF_NAME(ColorSpace))), sizeof uzay);
        en = pdf_dict_get_int(c, im, PDF_NAME(Width));
        boy = pdf_dict_get_int(c, im, PDF_NAME(Height));
        maske = pdf_dict_get(c, im, PDF_NAME(SMask)) != nullptr;
    });
    s.filtre = filtre;
    s.renk_uzayi = uzay;
    s.en = en;
    s.boy = boy;
    s.maske = maske;
    return s;
}

std::vector<int> sayfa_rengi(const std::filesystem::path& yol, int sayfa, double x, double y)
{
    const pdf::Belge belge = pdf::Belge::ac(yol);
    const pdf::RgbGoruntu g = pdf::sayfa_ciz(belge, sayfa, 1.0f);
    // The clamp keeps a fraction of 1.0 on the last pixel instead of one past it.
    const int px = std::min(g.en - 1, static_cast<int>(x * g.en));
    const int py = std::min(g.boy - 1, static_cast<int>(y * g.boy));
    const auto* p = g.veri.data() + (static_cast<std::size_t>(py) * g.en + px) * 3;
    return {p[0], p[1], p[2]};
}

int sayfa_sayisi(const std::filesystem::path& yol)
{
    return pdf::Belge::ac(yol).sayfa_sayisi();
}

} // namespace nurvela::test
