// One-call compression with the four named modes.

#include "compress/ayni_dosya.hpp"
#include "compress/sikistirma.hpp"
#include "compress/sonuc_denetimi.hpp"
#include "ortak/dosya.hpp"

namespace nurvela {

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          SikistirmaModu mod)
{
    hedef_kaynak_olmasin(kaynak, hedef);
    const SikistirmaModuBilgisi& b = bilgi(mod);
    bool kopya = false;
    try {
        if (b.rasterize)
            sikistir_rasterize(kaynak, hedef, b.dpi, b.kalite);
        else
            sikistir_metin_koru(kaynak, hedef, b.kalite, b.max_px);
        // Equal counts as not smaller: then the source itself is the better file.
        kopya = std::filesystem::file_size(hedef) >= std::filesystem::file_size(kaynak);
    } catch (const BozukSonucHatasi&) {
        kopya = true; // the method lost pages of a damaged source: the source is the result
    }
    if (kopya)
        kopyala(kaynak, hedef);
    return {_mb(kaynak), _mb(hedef)};
}

BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          std::string_view mod)
{
    return sikistir_dosya(kaynak, hedef, sikistirma_modu(mod).value_or(SikistirmaModu::metin));
}

} // namespace nurvela
