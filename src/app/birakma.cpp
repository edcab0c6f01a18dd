/*
 * Filters the dropped paths by the active mode and sets a warning only when none is left.
 */
#include "app/birakma.hpp"

#include "app/kabul.hpp"

namespace fs = std::filesystem;

namespace nurvela {

BirakmaKarari birakma_karari(Mod mod, const std::vector<fs::path>& yollar,
                             const std::function<bool(const fs::path&)>& desteklenen)
{
    BirakmaKarari k;
    if (mod == Mod::maas) {
        for (const fs::path& y : yollar) {
            // With an error code, a path that cannot be examined counts as no folder instead of
            // throwing.
            std::error_code ec;
            if (fs::is_directory(y, ec)) {
                k.alinanlar.push_back(y);
                break;
            }
        }
        if (k.alinanlar.empty())
            k.uyari = QStringLiteral("Buraya klasör bırakın (dosya değil)");
        return k;
    }
    const bool sikistir = mod == Mod::sikistir;
    for (const fs::path& y : yollar)
        if (sikistir ? uzantisi_mi(y, ".pdf") : desteklenen(y))
            k.alinanlar.push_back(y);
    // A mixed drop stays silent: a.pdf with b.jpg in compress mode takes a.pdf and drops the photo
    // without a warning.
    if (k.alinanlar.empty())
        k.uyari = sikistir ? QStringLiteral("Sıkıştırma için PDF bırakın")
                           : QStringLiteral("Desteklenen dosya yok (PDF / resim / Word / sunum)");
    return k;
}

} // namespace nurvela
