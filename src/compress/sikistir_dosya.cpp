// One-call compression with the four named modes.

#include "compress/ayni_dosya.hpp"
#include "compress/kaynak.hpp"
#include "compress/sikistirma.hpp"
#include "compress/sonuc_denetimi.hpp"
#include "ortak/dosya.hpp"
#include "ortak/yazma_engeli.hpp"

#include <functional>
#include <optional>

namespace nurvela {

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          SikistirmaModu mod)
{
    hedef_kaynak_olmasin(kaynak, hedef);
    kaynak_dogrula(kaynak);
    // The results are written under trial names: a target that cannot be
    // written is told by its own name before any work.
    if (const std::string engel = yazma_engeli(hedef); !engel.empty())
        throw SikistirmaHatasi(yazma_hatasi_metni(hedef, engel));
    const SikistirmaModuBilgisi& b = bilgi(mod);
    // Equal counts as not smaller: then the source itself is the better file.
    std::uintmax_t en_kucuk = std::filesystem::file_size(kaynak);
    std::optional<GeciciDosya> secilen;
    auto dene = [&](const std::function<void(const std::filesystem::path&)>& yap) {
        GeciciDosya deneme = GeciciDosya::yanina(hedef);
        try {
            yap(deneme.yol());
        } catch (const BozukSonucHatasi&) {
            return;   // the method lost pages of a damaged source: not a result
        }
        const std::uintmax_t boy = std::filesystem::file_size(deneme.yol());
        if (boy < en_kucuk) {
            en_kucuk = boy;
            secilen.emplace(std::move(deneme));
        }
    };
    if (b.rasterize)
        dene([&](const auto& h) { sikistir_rasterize(kaynak, h, b.dpi, b.kalite); });
    if (!b.rasterize || mod == SikistirmaModu::maks) {
        const SikistirmaModuBilgisi& m = bilgi(SikistirmaModu::metin);
        dene([&](const auto& h) { sikistir_metin_koru(kaynak, h, m.kalite, m.max_px); });
    }
    if (secilen)
        secilen->yerine_tasi(hedef);
    else
        kopyala(kaynak, hedef);
    return {_mb(kaynak), _mb(hedef)};
}

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          std::string_view mod)
{
    return sikistir_dosya(kaynak, hedef, sikistirma_modu(mod).value_or(SikistirmaModu::metin));
}

} // namespace nurvela
