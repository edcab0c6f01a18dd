// Rasterizing: every page rendered to one JPEG, the output made of those images
// alone, at the given resolution or at its images' own when they are coarser.
// Pages are rendered on every core: the page's display list is made under the
// document's lock, the drawing and the JPEG encoding run outside it. Each worker
// holds one page's pixels and JPEG at a time.

#include "donusturucu/jpeg.hpp"
#include "compress/ayni_dosya.hpp"
#include "compress/kaynak.hpp"
#include "compress/paralel.hpp"
#include "compress/sikistirma.hpp"
#include "compress/sonuc_denetimi.hpp"
#include "ortak/dosya.hpp"
#include "pdf/ciz.hpp"
#include "pdf/resim_sayfasi.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace nurvela {
namespace {

// A page is drawn at most this large, whatever its size in points: a page of
// 200 x 200 inches at 150 dpi would take 4 GB of pixels from a file of a few
// hundred bytes. Such a page is drawn at a lower resolution instead, and keeps
// its size in points.
constexpr double EN_COK_PIKSEL = 50e6;
// The longest side a baseline JPEG can carry.
constexpr double EN_UZUN_KENAR = 65500;

struct SayfaResmi {
    Jpeg jpeg;
    float olcek = 1; // pixels per point the page was drawn at
};

float sayfa_olcegi(const pdf::Dikdortgen& sayfa, float olcek)
{
    const double en = std::max(1.0f, sayfa.en()), boy = std::max(1.0f, sayfa.boy());
    double s = olcek;
    s = std::min(s, std::sqrt(EN_COK_PIKSEL / (en * boy)));
    s = std::min(s, EN_UZUN_KENAR / std::max(en, boy));
    // MuPDF rounds the scaled box outwards: a hair less keeps the bound.
    return s < olcek ? static_cast<float>(s * 0.999) : olcek;
}

} // namespace

void sikistir_rasterize(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, int dpi,
                        int kalite)
{
    hedef_kaynak_olmasin(kaynak, hedef);
    pdf::Belge belge = kaynak_ac(kaynak);
    pdf::Belge yeni = pdf::Belge::yeni();
    std::mutex belge_kilidi;
    const int n = belge.sayfa_sayisi();
    const float olcek = dpi / 72.0f;

    auto ciz = [&](int i) -> SayfaResmi {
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
        SayfaResmi r;
        pdf::RgbGoruntu g;
        try {
            // A page of images alone is never drawn finer than its images: that
            // would only enlarge them (a photo of 1200 pixels on a 1200-point page
            // drawn at 150 dpi has twice as many pixels each way, all made up).
            const std::optional<float> resim = liste.resim_cozunurlugu();
            r.olcek = sayfa_olcegi(liste.sinir(), resim ? std::min(olcek, *resim) : olcek);
            g = liste.ciz(pdf::Olcu::zoom(r.olcek));
        } catch (...) {
            listeyi_birak();
            throw;
        }
        listeyi_birak();
        r.jpeg = jpeg_kodla(g.veri.data(), g.en, g.boy, 3, static_cast<std::ptrdiff_t>(g.en) * 3, kalite);
        return r;
    };
    auto ekle = [&](int, SayfaResmi&& r) {
        // The page keeps its size to the pixel: pixels / scale points.
        pdf::jpeg_sayfasi_ekle(yeni, r.jpeg.veri.data(), r.jpeg.veri.size(), r.jpeg.en / r.olcek,
                               r.jpeg.boy / r.olcek);
    };
    try {
        const pdf::SayfaHaritasi harita(belge);
        sirali_paralel<SayfaResmi>(n, ciz, ekle);
    } catch (const pdf::PdfHatasi&) {
        throw SikistirmaHatasi("Sayfa çizilemedi: " + utf8(kaynak.filename()));
    }
    hedefe_kaydet(yeni, hedef);
    sonucu_denetle(hedef, n);
}

} // namespace nurvela
