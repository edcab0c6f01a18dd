#include "pdf/ciz.hpp"

#include <cstring>

namespace nurvela::pdf {

RgbGoruntu sayfa_ciz_matris(const Belge& belge, int sayfa, fz_matrix matris)
{
    belge.okunabilir_mi();
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, belge.fz(), sayfa); }));
    PikselTutamak p(mu([&](fz_context* c) {
        return fz_new_pixmap_from_page(c, s.get(), matris, fz_device_rgb(c), 0);
    }));
    fz_context* c = baglam();
    RgbGoruntu g;
    g.en = fz_pixmap_width(c, p.get());
    g.boy = fz_pixmap_height(c, p.get());
    const std::ptrdiff_t adim = fz_pixmap_stride(c, p.get());
    const unsigned char* ornekler = fz_pixmap_samples(c, p.get());
    const std::size_t satir = static_cast<std::size_t>(g.en) * 3;
    g.veri.resize(satir * static_cast<std::size_t>(g.boy));
    for (int y = 0; y < g.boy; ++y)
        std::memcpy(g.veri.data() + satir * y, ornekler + adim * y, satir);
    return g;
}

RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, float zoom)
{
    return sayfa_ciz_matris(belge, sayfa, fz_scale(zoom, zoom));
}

RgbGoruntu sayfa_ciz_boyut(const Belge& belge, int sayfa, int en, int boy)
{
    const fz_rect r = belge.sinir(sayfa);
    const float pw = r.x1 - r.x0, ph = r.y1 - r.y0;
    if (pw <= 0 || ph <= 0)
        throw PdfHatasi("page has no area");
    // Shrink the scale a hair so MuPDF's rounding cannot add a pixel.
    const float sx = (en - 0.01f) / pw, sy = (boy - 0.01f) / ph;
    return sayfa_ciz_matris(belge, sayfa, fz_scale(sx, sy));
}

} // namespace nurvela::pdf
