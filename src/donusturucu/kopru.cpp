/*
 * Runs conversions for a job context and turns whatever they throw into a DonusumHatasi.
 * donusturucuyu_bagla installs the callbacks, and its pdf_yap goes through guvenli_pdf_yap on
 * every call.
 */
#include "donusturucu/kopru.hpp"

#include "donusturucu/uzantilar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"

namespace nurvela {

std::filesystem::path guvenli_pdf_yap(Donusturucu* donusturucu, const std::string& donusturucu_hatasi,
                                      const std::filesystem::path& dosya_yolu, const HataGunlugu& gunluk)
{
    if (!donusturucu) {
        if (uzanti_tablolari(false).kabul_eder(dosya_yolu))
            return dosya_yolu;
        throw DonusumHatasi("Dönüştürücü yüklenemedi, yalnız PDF eklenebilir (" + donusturucu_hatasi + ")");
    }
    try {
        return donusturucu->pdf_yap(dosya_yolu);
    } catch (const DonusumHatasi&) {
        throw;
    } catch (...) {
        // Held in a pointer because both the log and the message text need the original error.
        const std::exception_ptr hata = std::current_exception();
        if (gunluk) {
            try {
                gunluk("Dönüştürme: " + utf8(dosya_yolu.filename()), hata);
            } catch (...) {
                // The log never stands between the user and the message.
            }
        }
        // The original error travels nested inside the new one; it is the current exception again
        // here, as the inner handler has ended.
        std::throw_with_nested(DonusumHatasi(beklenmeyen_hata_metni(hata)));
    }
}

void donusturucuyu_bagla(IsBaglami& baglam, std::shared_ptr<Donusturucu> donusturucu,
                         const std::string& donusturucu_hatasi)
{
    // The log is copied now, so baglam.gunluk must be set before this call; a later change is not
    // seen.
    baglam.pdf_yap = [donusturucu, donusturucu_hatasi, gunluk = baglam.gunluk](const std::filesystem::path& dosya) {
        return guvenli_pdf_yap(donusturucu.get(), donusturucu_hatasi, dosya, gunluk);
    };
    baglam.pdf_birak = [donusturucu](const std::filesystem::path& pdf) {
        if (donusturucu)
            donusturucu->birak(pdf);
    };
}

} // namespace nurvela
