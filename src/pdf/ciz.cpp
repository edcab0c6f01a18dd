#include "pdf/ciz.hpp"

#include "pdf/tutamak.hpp"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace nurvela::pdf {
namespace {

Dikdortgen dikdortgen(const fz_rect& r)
{
    return {r.x0, r.y0, r.x1, r.y1};
}

// The transformation that draws a box `r` at the size `olcu` asks for.
fz_matrix matris(const fz_rect& r, const Olcu& olcu)
{
    if (olcu.tur == Olcu::Tur::zoom)
        return fz_scale(olcu.zoom_degeri, olcu.zoom_degeri);
    if (olcu.tur == Olcu::Tur::secerek) {
        const float z = olcu.zoom_sec(dikdortgen(r));
        return fz_scale(z, z);
    }
    const float pw = r.x1 - r.x0, ph = r.y1 - r.y0;
    if (pw <= 0 || ph <= 0)
        throw PdfHatasi("page has no area");
    if (olcu.en <= 0 || olcu.boy <= 0)
        throw PdfHatasi("empty size asked for");
    int en = olcu.en, boy = olcu.boy;
    if (olcu.tur == Olcu::Tur::sigdir) {
        const double s = std::min(static_cast<double>(en) / pw, static_cast<double>(boy) / ph);
        en = std::clamp(static_cast<int>(std::lround(pw * s)), 1, en);
        boy = std::clamp(static_cast<int>(std::lround(ph * s)), 1, boy);
    }
    // Shrink the scale a hair so MuPDF's rounding cannot add a pixel.
    return fz_scale((en - 0.01f) / pw, (boy - 0.01f) / ph);
}

// Decoding scanned JPEGs at a reduced scale. MuPDF decodes a JPEG at a half, a
// quarter or an eighth of its size (libjpeg's DCT scaling, far cheaper than a full
// decode and a shrink) only when the smaller image still exceeds its size on the
// page by two pixels. A page drawn at exactly half its scan's resolution, a
// 300 dpi scan rasterized at 150 dpi, misses that by a pixel and pays for the full
// decode. The draw device's image painting is wrapped: when a reduced decode
// still covers the drawn size, the image is decoded at that scale first and
// painted from those pixels, with its mask as before.
using ResimBoya = void (*)(fz_context*, fz_device*, fz_image*, fz_matrix, float, fz_color_params);
std::atomic<ResimBoya> asil_resim_boya{nullptr};
// The draw device gets images in page space and applies its own transformation,
// which it keeps to itself: the drawing on this thread sets it here.
thread_local fz_matrix cizim_donusumu = fz_identity;

// How many halvings the decoder may take while the image still covers w x h.
int kucultme_basamagi(const fz_image* r, float w, float h, int pay)
{
    int basamak = 0;
    while (basamak < 3 && (r->w >> (basamak + 1)) >= w + pay && (r->h >> (basamak + 1)) >= h + pay)
        ++basamak;
    return basamak;
}

void kucuk_cozerek_boya(fz_context* ctx, fz_device* cihaz, fz_image* resim, fz_matrix ctm, float alfa,
                        fz_color_params renk)
{
    const ResimBoya asil = asil_resim_boya.load(std::memory_order_relaxed);
    // In pixels, rounded: a page 1240.2 pixels wide takes a 2480-pixel scan at a half.
    const fz_matrix m = fz_concat(ctm, cizim_donusumu);
    const float w = std::round(std::sqrt(m.a * m.a + m.b * m.b));
    const float h = std::round(std::sqrt(m.c * m.c + m.d * m.d));
    fz_compressed_buffer* sikistirilmis = fz_compressed_image_buffer(ctx, resim);
    const int basamak = kucultme_basamagi(resim, w, h, 0);
    if (!sikistirilmis || sikistirilmis->params.type != FZ_IMAGE_JPEG || resim->imagemask || resim->use_colorkey ||
        resim->scalable || resim->decoded || basamak == 0 || basamak <= kucultme_basamagi(resim, w, h, 2)) {
        asil(ctx, cihaz, resim, ctm, alfa, renk);
        return;
    }
    // The size that makes MuPDF pick this scale: the reduced image exceeds it by two.
    fz_matrix istek = fz_scale(static_cast<float>((resim->w >> basamak) - 2), static_cast<float>((resim->h >> basamak) - 2));
    fz_pixmap* piksel = nullptr;
    fz_image* kucuk = nullptr;
    fz_var(piksel);
    fz_var(kucuk);
    fz_try(ctx)
    {
        piksel = fz_get_pixmap_from_image(ctx, resim, nullptr, &istek, nullptr, nullptr);
        kucuk = fz_new_image_from_pixmap(ctx, piksel, resim->mask);
        asil(ctx, cihaz, kucuk, ctm, alfa, renk);
    }
    fz_always(ctx)
    {
        fz_drop_image(ctx, kucuk);
        fz_drop_pixmap(ctx, piksel);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void kucuk_cozmeyi_ac(fz_device* cizim_cihazi)
{
    ResimBoya beklenen = nullptr;
    asil_resim_boya.compare_exchange_strong(beklenen, cizim_cihazi->fill_image);
    // Every draw device paints images with the same function; anything else is left alone.
    if (cizim_cihazi->fill_image == asil_resim_boya.load())
        cizim_cihazi->fill_image = kucuk_cozerek_boya;
}

// Draws what `calistir` sends to a device (a page or a display list whose box is
// `r`) into the caller's pixels, the way fz_new_pixmap_from_page does into a
// pixmap of its own: the same rounded box, white first, the matrix on the device.
// The pixmap only borrows the samples; dropping it leaves them to the caller.
template <class Calistir>
void tampona_ciz(const fz_rect& r, const Olcu& olcu, const TamponIste& iste, Calistir calistir)
{
    const fz_matrix ctm = matris(r, olcu);
    const fz_irect kutu = fz_round_rect(fz_transform_rect(r, ctm));
    const int en = std::max(0, kutu.x1 - kutu.x0), boy = std::max(0, kutu.y1 - kutu.y0);
    const RgbTampon t = iste(en, boy);
    if (t.en != en || t.boy != boy)
        throw PdfHatasi("pixel buffer is " + std::to_string(t.en) + "x" + std::to_string(t.boy) + ", the page " +
                        std::to_string(en) + "x" + std::to_string(boy));
    if (en == 0 || boy == 0)
        return;
    const int bayt = t.dort_bayt ? 4 : 3;
    if (!t.veri || t.adim < static_cast<std::ptrdiff_t>(en) * bayt || t.adim > INT_MAX)
        throw PdfHatasi("pixel buffer rows do not fit the page");
    // Four bytes: blue first, and an alpha byte that the white ground makes 255
    // and drawing over it keeps so.
    PikselTutamak p(mu([&](fz_context* c) {
        return fz_new_pixmap_with_data(c, t.dort_bayt ? fz_device_bgr(c) : fz_device_rgb(c), en, boy, nullptr,
                                       t.dort_bayt ? 1 : 0, static_cast<int>(t.adim), t.veri);
    }));
    p->x = kutu.x0;
    p->y = kutu.y0;
    CihazTutamak cihaz(mu([&](fz_context* c) {
        fz_clear_pixmap_with_value(c, p.get(), 0xFF);
        return fz_new_draw_device(c, ctm, p.get());
    }));
    kucuk_cozmeyi_ac(cihaz.get());
    cizim_donusumu = ctm;
    mu([&](fz_context* c) {
        calistir(c, cihaz.get());
        fz_close_device(c, cihaz.get());
    });
}

TamponIste goruntuye(RgbGoruntu& g)
{
    return [&g](int en, int boy) {
        g.en = en;
        g.boy = boy;
        g.veri.resize(static_cast<std::size_t>(en) * 3 * static_cast<std::size_t>(boy));
        return RgbTampon{g.veri.data(), en, boy, static_cast<std::ptrdiff_t>(en) * 3};
    };
}

} // namespace

Dikdortgen sayfa_ciz(const Belge& belge, int sayfa, const Olcu& olcu, const TamponIste& tampon)
{
    belge.okunabilir_mi();
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, belge.fz(), sayfa); }));
    const fz_rect r = mu([&](fz_context* c) { return fz_bound_page(c, s.get()); });
    tampona_ciz(r, olcu, tampon,
                [&](fz_context* c, fz_device* cihaz) { fz_run_page(c, s.get(), cihaz, fz_identity, nullptr); });
    return dikdortgen(r);
}

RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, const Olcu& olcu)
{
    RgbGoruntu g;
    sayfa_ciz(belge, sayfa, olcu, goruntuye(g));
    return g;
}

RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, float zoom)
{
    return sayfa_ciz(belge, sayfa, Olcu::zoom(zoom));
}

RgbGoruntu sayfa_ciz_boyut(const Belge& belge, int sayfa, int en, int boy)
{
    return sayfa_ciz(belge, sayfa, Olcu::boyut(en, boy));
}

SayfaListesi::SayfaListesi(const Belge& belge, int sayfa)
{
    belge.okunabilir_mi();
    SayfaTutamak s(mu([&](fz_context* c) { return fz_load_page(c, belge.fz(), sayfa); }));
    l_.reset(mu([&](fz_context* c) { return fz_new_display_list_from_page(c, s.get()); }));
}

namespace {

// A device that only looks: the finest image drawn, and whether anything else is.
struct ResimGozcusu {
    fz_device temel;
    float en_ince = 0;   // pixels per point
    int baska = 0;       // something other than an image is drawn
};

void baska_cizildi(fz_device* d)
{
    reinterpret_cast<ResimGozcusu*>(d)->baska = 1;
}

void yol_doldur(fz_context*, fz_device* d, const fz_path*, int, fz_matrix, fz_colorspace*, const float*, float,
                fz_color_params)
{
    baska_cizildi(d);
}
void yol_ciz(fz_context*, fz_device* d, const fz_path*, const fz_stroke_state*, fz_matrix, fz_colorspace*,
             const float*, float, fz_color_params)
{
    baska_cizildi(d);
}
void yazi_doldur(fz_context*, fz_device* d, const fz_text*, fz_matrix, fz_colorspace*, const float*, float,
                 fz_color_params)
{
    baska_cizildi(d);
}
void yazi_ciz(fz_context*, fz_device* d, const fz_text*, const fz_stroke_state*, fz_matrix, fz_colorspace*,
              const float*, float, fz_color_params)
{
    baska_cizildi(d);
}
void golge_doldur(fz_context*, fz_device* d, fz_shade*, fz_matrix, float, fz_color_params)
{
    baska_cizildi(d);
}
void maske_doldur(fz_context*, fz_device* d, fz_image*, fz_matrix, fz_colorspace*, const float*, float,
                  fz_color_params)
{
    baska_cizildi(d);
}
void resim_doldur(fz_context*, fz_device* d, fz_image* r, fz_matrix m, float, fz_color_params)
{
    // The unit square of the image as placed: its sides' lengths in points.
    const float en = std::sqrt(m.a * m.a + m.b * m.b), boy = std::sqrt(m.c * m.c + m.d * m.d);
    if (en <= 0 || boy <= 0)
        return;
    ResimGozcusu* g = reinterpret_cast<ResimGozcusu*>(d);
    g->en_ince = std::max({g->en_ince, r->w / en, r->h / boy});
}

} // namespace

std::optional<float> SayfaListesi::resim_cozunurlugu() const
{
    if (!l_)
        throw PdfHatasi("no display list");
    struct Sonuc {
        float en_ince;
        int baska;
    };
    const Sonuc s = mu([&](fz_context* c) {
        // fz_new_derived_device names its context "ctx"; the size is all it adds.
        ResimGozcusu* g = reinterpret_cast<ResimGozcusu*>(fz_new_device_of_size(c, sizeof(ResimGozcusu)));
        g->temel.fill_path = yol_doldur;
        g->temel.stroke_path = yol_ciz;
        g->temel.fill_text = yazi_doldur;
        g->temel.stroke_text = yazi_ciz;
        g->temel.fill_shade = golge_doldur;
        g->temel.fill_image = resim_doldur;
        g->temel.fill_image_mask = maske_doldur;
        fz_device* d = &g->temel;
        Sonuc sonuc{0, 1};
        fz_var(sonuc);
        fz_try(c)
        {
            fz_run_display_list(c, l_.get(), d, fz_identity, fz_infinite_rect, nullptr);
            fz_close_device(c, d);
            sonuc = {g->en_ince, g->baska};
        }
        fz_always(c) { fz_drop_device(c, d); }
        fz_catch(c) { fz_rethrow(c); }
        return sonuc;
    });
    if (s.baska || s.en_ince <= 0)
        return std::nullopt;
    return s.en_ince;
}

Dikdortgen SayfaListesi::sinir() const
{
    if (!l_)
        throw PdfHatasi("no display list");
    return dikdortgen(mu([&](fz_context* c) { return fz_bound_display_list(c, l_.get()); }));
}

Dikdortgen SayfaListesi::ciz(const Olcu& olcu, const TamponIste& tampon) const
{
    const Dikdortgen d = sinir();
    tampona_ciz(fz_make_rect(d.x0, d.y0, d.x1, d.y1), olcu, tampon, [&](fz_context* c, fz_device* cihaz) {
        fz_run_display_list(c, l_.get(), cihaz, fz_identity, fz_infinite_rect, nullptr);
    });
    return d;
}

RgbGoruntu SayfaListesi::ciz(const Olcu& olcu) const
{
    RgbGoruntu g;
    ciz(olcu, goruntuye(g));
    return g;
}

} // namespace nurvela::pdf
