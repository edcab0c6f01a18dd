// nurvela-motor donustur [--belge[=gri|siyah-beyaz]] KAYNAK HEDEF: any accepted
// file to PDF, through the same front door as the window; with --belge a photo is
// straightened as a photo of paper.

#include "donusturucu/kopru.hpp"
#include "compress/ayni_dosya.hpp"
#include "motor/belge_secenegi.hpp"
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

int komut_donustur(const Argumanlar& argumanlar)
{
    Argumanlar a;
    std::optional<BelgeGorunumu> belge;
    for (const std::string& arguman : argumanlar)
        if (const std::optional<BelgeGorunumu> g = belge_secenegi(arguman))
            belge = g;
        else
            a.push_back(arguman);
    if (a.size() != 2)
        throw KullanimHatasi{"donustur: bir kaynak ve bir hedef gerekli"};
    const fs::path kaynak = utf8_yol(a[0]);
    const fs::path hedef = utf8_yol(a[1]);
    hedef_kaynak_olmasin(kaynak, hedef);

    const GeciciKlasor gecici("nurvela_motor_");
    Donusturucu donusturucu(gecici.yol());
    donusturucu.belge_duzeltme(belge);
    fs::path pdf;
    try {
        pdf = guvenli_pdf_yap(&donusturucu, {}, kaynak, {});
    } catch (const std::exception& e) {
        mesajla_firlat<std::runtime_error>(e, utf8(kaynak.filename()) + ": " + e.what());
    }
    const int sayfa = pdf::dogrulayarak_ac(pdf).sayfa_sayisi();
    if (const std::optional<std::string> notu = donusum_notu(pdf))
        std::fprintf(stderr, "%s: %s\n", utf8(kaynak.filename()).c_str(), notu->c_str());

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
