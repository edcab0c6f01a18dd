/*
 * Turns a text file into a PDF, and reads back from a finished PDF what its conversion left out.
 * The two functions share no state: the page writer records the number of dropped lines in the
 * PDF's information entries, and donusum_notu makes a sentence of it.
 */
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
    // An empty file passes this test, and satirlara_bol then gives it a placeholder line.
    if (!dosya.is_open() || dosya.bad())
        throw DonusumHatasi("Dosya bulunamadı veya erişilemiyor.");
    metin_sayfalari_yaz(satirlara_bol(metin_coz(bayt)), metin_yazi_tipi(), hedef);
}

std::optional<std::string> donusum_notu(const std::filesystem::path& pdf)
{
    std::optional<std::string> eksik, belge_yok;
    try {
        const pdf::Belge belge = pdf::Belge::ac(pdf);
        eksik = belge.bilgi(EKSIK_SATIR_ANAHTARI);
        belge_yok = belge.bilgi(BELGE_BULUNAMADI_ANAHTARI);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (belge_yok)
        return BELGE_BULUNAMADI;
    std::size_t n = 0;
    // No entry, text that does not start with a number, an overflowing number and 0 all mean no
    // note.
    if (!eksik || std::from_chars(eksik->data(), eksik->data() + eksik->size(), n).ec != std::errc() || n == 0)
        return std::nullopt;
    return "Metin " + std::to_string(METIN_SAYFA_SINIRI) + " sayfa sınırını aşıyor: son " + std::to_string(n) +
           " satır alınmadı.";
}

} // namespace nurvela
