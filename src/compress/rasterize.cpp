// Rasterizing: every page rendered to one JPEG, the output made of those images alone.
// Pages are rendered on every core: the page's display list is made under the
// document's lock, the drawing and the JPEG encoding run outside it.

#include "compress/jpeg.hpp"
#include "compress/kaynak.hpp"
#include "compress/paralel.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"
#include "pdf/resim_sayfasi.hpp"

#include <mutex>

namespace nurvela {
namespace {

using ListeTutamak = pdf::Tutamak<fz_display_list, fz_drop_display_list>;

} // namespace

void sikistir_rasterize(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, int dpi,
                        int kalite)
{
    pdf::Belge belge = kaynak_ac(kaynak);
    pdf::Belge yeni = pdf::Belge::yeni();
    std::mutex belge_kilidi;
    const int n = belge.sayfa_sayisi();
    const float olcek = dpi / 72.0f;

    auto ciz = [&](int i) -> Jpeg {
        ListeTutamak liste;
        {
            std::lock_guard kilit(belge_kilidi);
            pdf::SayfaTutamak sayfa(pdf::mu([&](fz_context* c) { return fz_load_page(c, belge.fz(), i); }));
            liste = ListeTutamak(pdf::mu([&](fz_context* c) { return fz_new_display_list_from_page(c, sayfa.get()); }));
        }
        // The list holds the document's fonts and images: it lets them go under the lock.
        auto listeyi_birak = [&] {
            std::lock_guard kilit(belge_kilidi);
            liste.birak();
        };
        pdf::PikselTutamak piksel;
        try {
            piksel = pdf::PikselTutamak(pdf::mu([&](fz_context* c) {
                return fz_new_pixmap_from_display_list(c, liste.get(), fz_scale(olcek, olcek), fz_device_rgb(c), 0);
            }));
        } catch (...) {
            listeyi_birak();
            throw;
        }
        listeyi_birak();
        fz_context* c = pdf::baglam();
        return jpeg_kodla(fz_pixmap_samples(c, piksel.get()), fz_pixmap_width(c, piksel.get()),
                          fz_pixmap_height(c, piksel.get()), 3, fz_pixmap_stride(c, piksel.get()), kalite);
    };
    auto ekle = [&](int, Jpeg&& jpeg) {
        // The page keeps its size to the pixel: pixels x 72 / dpi points.
        pdf::jpeg_sayfasi_ekle(yeni, jpeg.veri.data(), jpeg.veri.size(), jpeg.en / olcek, jpeg.boy / olcek);
    };
    try {
        sirali_paralel<Jpeg>(n, ciz, ekle);
    } catch (const pdf::PdfHatasi&) {
        throw SikistirmaHatasi("Sayfa çizilemedi: " + utf8(kaynak.filename()));
    }
    hedefe_kaydet(yeni, hedef);
}

} // namespace nurvela
