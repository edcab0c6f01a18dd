#include "donusturucu/donusturucu.hpp"

#include "pdf/belge.hpp"
#include "pdf/onarim.hpp"
#include "pdf/sayfa_agaci.hpp"

#include <exception>
#include <system_error>

namespace nurvela {
namespace {

const std::string ACILAMADI = "PDF açılamadı (dosya bozuk olabilir): ";

std::string sayfa_kusuru(const pdf::SayfaAgaciHatasi& e)
{
    const std::string n = std::to_string(e.sayfa());
    switch (e.kusur()) {
    case pdf::SayfaKusuru::agac_yok:
        return "sayfa ağacı yok.";
    case pdf::SayfaKusuru::dongu:
        return "sayfa ağacı kendi içine dönüyor (" + n + ". sayfada).";
    case pdf::SayfaKusuru::eksik:
        return n + ". sayfa dosyada yok.";
    case pdf::SayfaKusuru::nesne_bozuk:
        return n + ". sayfanın nesnesi eksik veya bozuk.";
    case pdf::SayfaKusuru::kutu_yok:
        return n + ". sayfanın boyutu (MediaBox) eksik veya geçersiz.";
    case pdf::SayfaKusuru::icerik_eksik:
        return n + ". sayfanın içeriği eksik.";
    case pdf::SayfaKusuru::okunamadi:
        break;
    }
    return n + ". sayfa okunamadı.";
}

} // namespace

void Donusturucu::dosya_erisilebilir(const std::filesystem::path& yol)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(yol, ec))
        throw DonusumHatasi("Dosya bulunamadı veya erişilemiyor.");
}

namespace {

// Opens the file (read whole into memory with `bellekte`) and gives the front
// door's verdict on it (see Donusturucu::pdf_dogrula); the document comes back open.
pdf::Belge acip_dogrula(const std::filesystem::path& yol, bool bellekte)
{
    Donusturucu::dosya_erisilebilir(yol);
    try {
        // Opening already tries the empty password, so a file protected only
        // against editing passes here. MuPDF opens a file cut short by rebuilding
        // what it can find, and the pages it could not find would come out blank
        // or at a made-up size: the page tree is checked, and what MuPDF cannot
        // open or the check refuses is repaired by qpdf when it can be.
        pdf::Belge belge = pdf::dogrulayarak_ac(yol, bellekte);
        if (belge.kilitli())
            throw DonusumHatasi("PDF parola korumalı — önce parolayı kaldırın.");
        if (belge.sayfa_sayisi() <= 0)
            throw DonusumHatasi("PDF hiç sayfa içermiyor.");
        return belge;
    } catch (const DonusumHatasi&) {
        throw;
    } catch (const pdf::SistemKaynagiHatasi& e) {
        std::throw_with_nested(DonusumHatasi(kaynak_yetmedi_metni(e.tur() == pdf::SistemKaynagiHatasi::Tur::acik_dosya)));
    } catch (const pdf::SayfaAgaciHatasi& e) {
        std::throw_with_nested(DonusumHatasi(ACILAMADI + sayfa_kusuru(e)));
    } catch (const std::exception& e) {
        std::throw_with_nested(DonusumHatasi(ACILAMADI + e.what()));
    }
}

} // namespace

pdf::Belge Donusturucu::pdf_dogrula(const std::filesystem::path& yol)
{
    return acip_dogrula(yol, false);
}

pdf::Belge Donusturucu::pdf_ac_dogrula(const std::filesystem::path& yol)
{
    return acip_dogrula(yol, true);
}

} // namespace nurvela
