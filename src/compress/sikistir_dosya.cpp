// One-call compression with the four named modes.

#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

namespace nurvela {

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          SikistirmaModu mod)
{
    const SikistirmaModuBilgisi& b = bilgi(mod);
    if (b.rasterize)
        sikistir_rasterize(kaynak, hedef, b.dpi, b.kalite);
    else
        sikistir_metin_koru(kaynak, hedef, b.kalite, b.max_px);
    // Equal counts as not smaller: then the source itself is the better file.
    if (std::filesystem::file_size(hedef) >= std::filesystem::file_size(kaynak))
        kopyala(kaynak, hedef);
    return {_mb(kaynak), _mb(hedef)};
}

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          std::string_view mod)
{
    return sikistir_dosya(kaynak, hedef, sikistirma_modu(mod).value_or(SikistirmaModu::metin));
}

} // namespace nurvela
