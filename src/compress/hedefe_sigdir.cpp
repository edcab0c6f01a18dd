// Fitting a file to a target size by climbing a fixed ladder of ever stronger
// settings. Every rung starts again from the source: a JPEG of a JPEG would only
// lose more for the same size.

#include "compress/ayni_dosya.hpp"
#include "compress/kaynak.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

#include <functional>

namespace nurvela {
namespace {

using Basamak = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;

const Basamak merdiven[] = {
    [](const auto& k, const auto& h) { sikistir_metin_koru(k, h, 75, 1600); },
    [](const auto& k, const auto& h) { sikistir_rasterize(k, h, 150, 70); },
    [](const auto& k, const auto& h) { sikistir_rasterize(k, h, 120, 60); },
    [](const auto& k, const auto& h) { sikistir_rasterize(k, h, 100, 50); },
};

} // namespace

SigdirmaSonucu hedefe_sigdir(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                             double hedef_mb)
{
    hedef_kaynak_olmasin(kaynak, hedef);
    // The source's verdict comes before anything is written: a file that fails it
    // would otherwise fail every rung and leave its copy at the target as a result.
    kaynak_ac(kaynak);
    const double once = _mb(kaynak);
    std::filesystem::path deneme_yolu = hedef;
    deneme_yolu += ".deneme.pdf";
    hedefe_kopyala(kaynak, hedef);
    double en_kucuk = once;

    for (const Basamak& basamak : merdiven) {
        // Each rung's trial goes when the rung is over, unless it took the target's place.
        GeciciDosya deneme(deneme_yolu);
        try {
            basamak(kaynak, deneme.yol());
        } catch (const std::exception&) {
            // A rung that fails, or whose result lost pages of a damaged
            // source, is passed over without the fit test.
            continue;
        }
        const double boyut = _mb(deneme.yol());
        if (boyut < en_kucuk) {
            en_kucuk = boyut;
            deneme.yerine_tasi(hedef);
        }
        if (en_kucuk <= hedef_mb)
            break;
    }
    return {once, en_kucuk, en_kucuk <= hedef_mb};
}

} // namespace nurvela
