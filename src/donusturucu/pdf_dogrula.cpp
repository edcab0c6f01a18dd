#include "donusturucu/donusturucu.hpp"

#include "pdf/belge.hpp"

#include <exception>

namespace nurvela {

void Donusturucu::pdf_dogrula(const std::filesystem::path& yol)
{
    try {
        // Opening already tries the empty password, so a file protected only
        // against editing passes here.
        const pdf::Belge belge = pdf::Belge::ac(yol);
        if (belge.kilitli())
            throw DonusumHatasi("PDF parola korumalı — önce parolayı kaldırın.");
        if (belge.sayfa_sayisi() == 0)
            throw DonusumHatasi("PDF hiç sayfa içermiyor.");
    } catch (const DonusumHatasi&) {
        throw;
    } catch (const std::exception& e) {
        std::throw_with_nested(DonusumHatasi(std::string("PDF açılamadı (dosya bozuk olabilir): ") + e.what()));
    }
}

} // namespace nurvela
