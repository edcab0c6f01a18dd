// nurvela-motor donustur KAYNAK HEDEF: any accepted file to PDF, through the
// same front door as the window.

#include "donusturucu/kopru.hpp"
#include "motor/komutlar.hpp"

#include "pdf/belge.hpp"
#include "pdf/onarim.hpp"
#include "ortak/dosya.hpp"
#include "ortak/mesajla_firlat.hpp"
#include "ortak/yazma_engeli.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela::motor {

int komut_donustur(const Argumanlar& a)
{
    if (a.size() != 2)
        throw KullanimHatasi{"donustur: bir kaynak ve bir hedef gerekli"};
    const fs::path kaynak = utf8_yol(a[0]);
    const fs::path hedef = utf8_yol(a[1]);
    std::error_code ec;
    if (fs::equivalent(kaynak, hedef, ec))
        throw DonusumHatasi("Hedef, kaynak dosyanın kendisi olamaz: " + utf8(kaynak.filename()));

    const GeciciKlasor gecici("nurvela_motor_");
    Donusturucu donusturucu(gecici.yol());
    fs::path pdf;
    try {
        pdf = guvenli_pdf_yap(&donusturucu, {}, kaynak, {});
    } catch (const std::exception& e) {
        mesajla_firlat<std::runtime_error>(e, utf8(kaynak.filename()) + ": " + e.what());
    }
    const int sayfa = pdf::dogrulayarak_ac(pdf).sayfa_sayisi();

    try {
        // A PDF comes back as the source itself: copy it, never move it.
        if (pdf == kaynak) {
            const fs::path kopya = gecici.yol() / "kopya.pdf";
            fs::copy_file(kaynak, kopya);
            pdf = kopya;
        }
        yerine_tasi(pdf, hedef);
    } catch (const fs::filesystem_error&) {
        std::throw_with_nested(std::runtime_error(yazma_hatasi_metni(hedef, yazma_engeli(hedef))));
    }
    std::printf("%d\n", sayfa);
    return 0;
}

} // namespace nurvela::motor
