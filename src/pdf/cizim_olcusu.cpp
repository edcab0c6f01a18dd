#include "pdf/cizim_olcusu.hpp"

#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nurvela::pdf {
namespace {

struct OlcuCihazi {
    fz_device temel;
    const fz_image* const* resimler; // loaded once and held: the page draws these same objects
    float* olcu;
    int n;
};

void olc(fz_device* d, const fz_image* r, fz_matrix m)
{
    OlcuCihazi* o = reinterpret_cast<OlcuCihazi*>(d);
    for (int i = 0; i < o->n; ++i)
        if (o->resimler[i] == r) {
            // The unit square of the image as placed: its sides' lengths in points.
            const float en = std::sqrt(m.a * m.a + m.b * m.b), boy = std::sqrt(m.c * m.c + m.d * m.d);
            if (r->w > 0 && r->h > 0)
                o->olcu[i] = std::max({o->olcu[i], en / r->w, boy / r->h});
            return;
        }
}
void resim_doldur(fz_context*, fz_device* d, fz_image* r, fz_matrix m, float, fz_color_params)
{
    olc(d, r, m);
}
void maske_doldur(fz_context*, fz_device* d, fz_image* r, fz_matrix m, fz_colorspace*, const float*, float,
                  fz_color_params)
{
    olc(d, r, m);
}
void maske_kirp(fz_context*, fz_device* d, fz_image* r, fz_matrix m, fz_rect)
{
    olc(d, r, m);
}

// A stand-in with only the image's size: the page's interpreter takes images from
// MuPDF's store before it loads them, so with these stored under the images' objects
// running the page reads no image data at all (a scan's every page image would
// otherwise be read from the file twice, here and when it is re-encoded).
fz_pixmap* piksel_yok(fz_context* c, fz_image*, fz_irect*, int, int, int*)
{
    fz_throw(c, FZ_ERROR_GENERIC, "only the size of this image is known");
}
std::size_t boyut_yok(fz_context*, fz_image*)
{
    return sizeof(fz_image);
}
void birakacak_yok(fz_context*, fz_image*) {}

fz_image* yer_tutucu(fz_context* c, pdf_document* d, int num)
{
    pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
    fz_image* sonuc = nullptr;
    fz_var(sonuc);
    fz_try(c)
    {
        // One already in the store is what the page will be given.
        sonuc = static_cast<fz_image*>(pdf_find_item(c, fz_drop_image_imp, ref));
        if (!sonuc) {
            const int en = pdf_dict_get_int(c, ref, PDF_NAME(Width));
            const int boy = pdf_dict_get_int(c, ref, PDF_NAME(Height));
            const bool maske = pdf_dict_get_bool(c, ref, PDF_NAME(ImageMask));
            if (en <= 0 || boy <= 0)
                fz_throw(c, FZ_ERROR_GENERIC, "image without a size");
            sonuc = fz_new_image_of_size(c, en, boy, 8, maske ? nullptr : fz_device_gray(c), 72, 72, 0, maske,
                                         nullptr, nullptr, nullptr, sizeof(fz_image), piksel_yok, boyut_yok,
                                         birakacak_yok);
            pdf_store_item(c, ref, sonuc, sizeof(fz_image));
        }
    }
    fz_always(c) { pdf_drop_obj(c, ref); }
    fz_catch(c)
    {
        fz_drop_image(c, sonuc);
        fz_rethrow(c);
    }
    return sonuc;
}

void depodan_cikar(pdf_document* d, int num) noexcept
{
    fz_context* c = baglam();
    pdf_obj* ref = nullptr;
    fz_var(ref);
    fz_try(c)
    {
        ref = pdf_new_indirect(c, d, num, 0);
        pdf_remove_item(c, fz_drop_image_imp, ref);
    }
    fz_always(c) { pdf_drop_obj(c, ref); }
    fz_catch(c) {}
}

// Runs its function when it goes out of scope.
template <class F>
struct KapsamSonu {
    F f;
    explicit KapsamSonu(F g) : f(std::move(g)) {}
    ~KapsamSonu() { f(); }
    KapsamSonu(const KapsamSonu&) = delete;
    KapsamSonu& operator=(const KapsamSonu&) = delete;
};

} // namespace

std::vector<float> cizim_olculeri(const Belge& belge, int sayfa, const std::vector<int>& resimler)
{
    belge.okunabilir_mi();
    pdf_document* d = belge.pdf();
    // The stand-ins must not stay in the store, whatever happens: the page, drawn
    // later, needs its real images.
    const KapsamSonu deposundan_cikar([&] {
        for (int num : resimler)
            depodan_cikar(d, num);
    });
    std::vector<ResimTutamak> tutulan;
    std::vector<const fz_image*> isaret;
    for (int num : resimler) {
        ResimTutamak r;
        try {
            r = ResimTutamak(mu([&](fz_context* c) { return yer_tutucu(c, d, num); }));
        } catch (const SistemKaynagiHatasi&) {
            throw;
        } catch (const PdfHatasi&) {
            // an image without a size is drawn by nobody: it keeps 0
        }
        isaret.push_back(r.get());
        tutulan.push_back(std::move(r));
    }
    std::vector<float> olcu(resimler.size(), 0.0f);
    mu([&](fz_context* c) {
        OlcuCihazi* o = reinterpret_cast<OlcuCihazi*>(fz_new_device_of_size(c, sizeof(OlcuCihazi)));
        o->temel.fill_image = resim_doldur;
        o->temel.fill_image_mask = maske_doldur;
        o->temel.clip_image_mask = maske_kirp;
        o->resimler = isaret.data();
        o->olcu = olcu.data();
        o->n = static_cast<int>(isaret.size());
        pdf_page* p = nullptr;
        fz_var(p);
        fz_try(c)
        {
            p = pdf_load_page(c, d, sayfa);
            pdf_run_page(c, p, &o->temel, fz_identity, nullptr);
            fz_close_device(c, &o->temel);
        }
        fz_always(c)
        {
            fz_drop_page(c, reinterpret_cast<fz_page*>(p));
            fz_drop_device(c, &o->temel);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    return olcu;
}

} // namespace nurvela::pdf
