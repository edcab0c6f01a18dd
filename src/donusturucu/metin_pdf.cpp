#include "donusturucu/donusturucu.hpp"

#include "donusturucu/metin.hpp"

#include <charconv>
#include <fstream>
#include <iterator>

namespace nurvela {

void Donusturucu::metin_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)
{
    std::ifstream dosya(kaynak, std::ios::binary);
    const std::string bayt{std::istreambuf_iterator<char>(dosya), std::istreambuf_iterator<char>()};
    if (!dosya.is_open() || dosya.bad())
        throw DonusumHatasi("Dosya bulunamadı veya erişilemiyor.");
    metin_sayfalari_yaz(satirlara_bol(metin_coz(bayt)), metin_yazi_tipi(), hedef);
}

std::optional<std::string> donusum_notu(const std::filesystem::path& pdf)
{
    std::optional<std::string> eksik;
    try {
        eksik = pdf::Belge::ac(pdf).bilgi(EKSIK_SATIR_ANAHTARI);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    std::size_t n = 0;
    if (!eksik || std::from_chars(eksik->data(), eksik->data() + eksik->size(), n).ec != std::errc() || n == 0)
        return std::nullopt;
    return "Metin " + std::to_string(METIN_SAYFA_SINIRI) + " sayfa sınırını aşıyor: son " + std::to_string(n) +
           " satır alınmadı.";
}

} // namespace nurvela
