#include "organizer/bos_sayfa.hpp"

#include "pdf/belge.hpp"
#include "pdf/kayit.hpp"

#include <cmath>

namespace fs = std::filesystem;

namespace nurvela {

SayfaKaydi bos_sayfa_kaydi(const fs::path& klasor, double en, double boy)
{
    // Named by the size in hundredths of a point: two sizes never share a file.
    const fs::path yol = klasor / ("bos_sayfa_" + std::to_string(std::lround(en * 100)) + "x" +
                                   std::to_string(std::lround(boy * 100)) + ".pdf");
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec)) {
        pdf::Belge belge = pdf::Belge::yeni();
        belge.bos_sayfa_ekle(static_cast<float>(en), static_cast<float>(boy));
        pdf::kaydet(belge, yol);
    }
    return {yeni_sayfa_id(), yol, 0, BOS_SAYFA_ADI, 0, en, boy};
}

} // namespace nurvela
