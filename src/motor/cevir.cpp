/*
 * Runs one conversion and sorts its failures: DonusumHatasi passes unchanged, another
 * std::exception becomes a runtime_error carrying its type name and short text.
 */
#include "motor/cevir.hpp"

#include "ortak/tur_adi.hpp"

#include <stdexcept>

namespace nurvela::motor {

std::filesystem::path pdfe_cevir(Donusturucu& donusturucu, const std::filesystem::path& kaynak)
{
    try {
        return donusturucu.pdf_yap(kaynak);
    } catch (const DonusumHatasi&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error("Beklenmeyen hata (" + hata_tur_adi(e) + "): " + kisa(e));
    }
}

} // namespace nurvela::motor
