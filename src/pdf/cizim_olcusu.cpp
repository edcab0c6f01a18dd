#include "pdf/cizim_olcusu.hpp"

#include "pdf/tutamak.hpp"

#include <algorithm>
#include <cmath>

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

} // namespace

std::vector<float> cizim_olculeri(const Belge& belge, int sayfa, const std::vector<int>& resimler)
{
    belge.okunabilir_mi();
    pdf_document* d = belge.pdf();
    std::vector<ResimTutamak> tutulan;
    std::vector<const fz_image*> isaret;
    for (int num : resimler) {
        ResimTutamak r;
        try {
            r = ResimTutamak(mu([&](fz_context* c) {
                pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
                fz_image* sonuc = nullptr;
                fz_try(c) { sonuc = pdf_load_image(c, d, ref); }
                fz_always(c) { pdf_drop_obj(c, ref); }
                fz_catch(c) { fz_rethrow(c); }
                return sonuc;
            }));
        } catch (const SistemKaynagiHatasi&) {
            throw;
        } catch (const PdfHatasi&) {
            // an image that cannot be loaded is drawn by nobody: it keeps 0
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
    // Measuring must not leave a scan's every page image in MuPDF's store: their
    // stored bytes are read again, one at a time, when they are re-encoded.
    for (int num : resimler)
        mu([&](fz_context* c) {
            pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
            fz_try(c) { pdf_remove_item(c, fz_drop_image_imp, ref); }
            fz_always(c) { pdf_drop_obj(c, ref); }
            fz_catch(c) { fz_rethrow(c); }
        });
    return olcu;
}

} // namespace nurvela::pdf
