#include "compress/kaynak.hpp"

#include "ortak/dosya.hpp"

#include <exception>
#include <system_error>

namespace nurvela {

pdf::Belge kaynak_ac(const std::filesystem::path& yol, bool bellekte)
{
    constexpr std::uintmax_t BELLEK_SINIRI = 512u << 20;
    const std::string ad = utf8(yol.filename());
    pdf::Belge belge;
    try {
        std::error_code ec;
        const auto boyut = std::filesystem::file_size(yol, ec);
        belge = bellekte && !ec && boyut <= BELLEK_SINIRI ? pdf::Belge::bellekte_ac(yol) : pdf::Belge::ac(yol);
    } catch (const std::exception&) {
        std::throw_with_nested(SikistirmaHatasi("PDF açılamadı: " + ad));
    }
    if (belge.kilitli())
        throw SikistirmaHatasi("PDF şifreli: " + ad);
    return belge;
}

void hedefe_kaydet(pdf::Belge& belge, const std::filesystem::path& hedef)
{
    try {
        pdf::kaydet(belge, hedef, pdf::KayitAyari::sikistirilmis(4));
    } catch (const std::exception&) {
        std::throw_with_nested(SikistirmaHatasi("Dosya yazılamadı: " + utf8(hedef.filename())));
    }
}

} // namespace nurvela
