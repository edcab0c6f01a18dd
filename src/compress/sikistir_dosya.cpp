// One-call compression with the four named modes.

#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

namespace nurvela {

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          std::string_view mod)
{
    if (mod == "maks")
        sikistir_rasterize(kaynak, hedef, 150, 70);
    else if (mod == "guclu")
        sikistir_rasterize(kaynak, hedef, 120, 55);
    else // "metin", "dengeli" and any other name
        sikistir_metin_koru(kaynak, hedef, 70, 1600);
    // Equal counts as not smaller: then the source itself is the better file.
    if (std::filesystem::file_size(hedef) >= std::filesystem::file_size(kaynak))
        kopyala(kaynak, hedef);
    return {_mb(kaynak), _mb(hedef)};
}

} // namespace nurvela
