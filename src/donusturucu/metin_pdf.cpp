#include "donusturucu/donusturucu.hpp"

#include "donusturucu/metin.hpp"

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

} // namespace nurvela
