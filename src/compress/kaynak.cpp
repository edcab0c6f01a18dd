#include "compress/kaynak.hpp"

#include "donusturucu/donusturucu.hpp"
#include "ortak/dosya.hpp"
#include "ortak/mesajla_firlat.hpp"
#include "ortak/yazma_engeli.hpp"
#include "pdf/onarim.hpp"

#include <exception>
#include <system_error>

namespace nurvela {
namespace {

// Called inside a catch block: the caught failure travels as the cause. When
// nothing keeps a file from the target's folder, reading `kaynak` failed, and
// `okunamadi` + its name says so.
[[noreturn]] void yazilamadi(const std::filesystem::path& hedef, const std::filesystem::path& kaynak,
                             const char* okunamadi)
{
    const std::string engel = yazma_engeli(hedef);
    if (engel.empty() && !kaynak.empty())
        std::throw_with_nested(SikistirmaHatasi(okunamadi + utf8(kaynak.filename())));
    std::throw_with_nested(SikistirmaHatasi(yazma_hatasi_metni(hedef, engel)));
}

} // namespace

void kaynak_dogrula(const std::filesystem::path& yol)
{
    try {
        Donusturucu::pdf_dogrula(yol);
    } catch (const DonusumHatasi& e) {
        // The cause first, as a list row cut short still shows it; the name
        // in parentheses: "PDF hiç sayfa içermiyor (ek.pdf)."
        std::string mesaj = e.what();
        if (mesaj.ends_with('.'))
            mesaj.pop_back();
        mesajla_firlat<SikistirmaHatasi>(e, mesaj + " (" + utf8(yol.filename()) + ").");
    }
}

pdf::Belge kaynak_ac(const std::filesystem::path& yol, bool bellekte)
{
    constexpr std::uintmax_t BELLEK_SINIRI = 512u << 20;
    kaynak_dogrula(yol);
    const std::string ad = utf8(yol.filename());
    pdf::Belge belge;
    try {
        std::error_code ec;
        const auto boyut = std::filesystem::file_size(yol, ec);
        // As the validation opened it: a file only qpdf's repair opens is read
        // from the repaired copy.
        belge = pdf::dogrulayarak_ac(yol, bellekte && !ec && boyut <= BELLEK_SINIRI);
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
        // Saving reads every object the document still holds from its file, so a
        // damaged object the validation could not see fails here.
        yazilamadi(hedef, belge.yol(), "PDF okunamadı (dosya bozuk olabilir): ");
    }
}

void hedefe_kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef)
{
    try {
        kopyala(kaynak, hedef);
    } catch (const std::exception&) {
        yazilamadi(hedef, kaynak, "Dosya okunamadı: ");
    }
}

} // namespace nurvela
