// Rasterizing: every page rendered to one JPEG, the output made of those images alone.
// Pages are rendered on every core: the page's display list is made under the
// document's lock, the drawing and the JPEG encoding run outside it.

#include "donusturucu/jpeg.hpp"
#include "compress/kaynak.hpp"
#include "compress/paralel.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"
#include "pdf/ciz.hpp"
#include "pdf/resim_sayfasi.hpp"

#include <mutex>

namespace nurvela {

void sikistir_rasterize(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, int dpi,
                        int kalite)
{
    pdf::Belge belge = kaynak_ac(kaynak);
    pdf::Belge yeni = pdf::Belge::yeni();
    std::mutex belge_kilidi;
    const int n = belge.sayfa_sayisi();
    const float olcek = dpi / 72.0f;

    auto ciz = [&](int i) -> Jpeg {
        pdf::SayfaListesi liste;
        {
            std::lock_guard kilit(belge_kilidi);
            liste = pdf::SayfaListesi(belge, i);
        }
        // The list holds the document's fonts and images: it lets them go under the lock.
        auto listeyi_birak = [&] {
            std::lock_guard kilit(belge_kilidi);
            liste.birak();
        };
        pdf::RgbGoruntu g;
        try {
            g = liste.ciz(pdf::Olcu::zoom(olcek));
        } catch (...) {
            listeyi_birak();
            throw;
        }
        listeyi_birak();
        return jpeg_kodla(g.veri.data(), g.en, g.boy, 3, static_cast<std::ptrdiff_t>(g.en) * 3, kalite);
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
