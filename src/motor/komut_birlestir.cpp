// nurvela-motor birlestir [--kaynagin-ustune] HEDEF KAYNAK...: merges as the merge
// mode does. Every source is turned into a PDF first (a PDF is checked as the
// merge opens it); one that cannot be stops the command before anything is
// written. A source whose pages cannot be copied is left out and named, and the
// command then ends with status 1: the file holds less than was asked for.

#include "donusturucu/kopru.hpp"
#include "donusturucu/uzantilar.hpp"
#include "motor/kaynak_ustune.hpp"
#include "motor/komutlar.hpp"

#include "merge/birlestirme.hpp"
#include "ortak/dosya.hpp"
#include "ortak/mesajla_firlat.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace nurvela::motor {
namespace {

// "<file name>: <message>", the source named as the user gave it.
[[noreturn]] void adiyla_firlat(const std::string& ad, const std::exception& e)
{
    mesajla_firlat<std::runtime_error>(e, ad + ": " + e.what());
}

} // namespace

int komut_birlestir(const Argumanlar& argumanlar)
{
    Argumanlar a = argumanlar;
    const bool ustune = kaynagin_ustune_al(a);
    if (a.size() < 2)
        throw KullanimHatasi{"birlestir: hedef ve en az bir kaynak gerekli"};
    const std::filesystem::path hedef = utf8_yol(a[0]);
    std::vector<std::filesystem::path> kaynaklar;
    for (std::size_t i = 1; i < a.size(); ++i)
        kaynaklar.push_back(utf8_yol(a[i]));
    kaynak_ustune_yazilmasin(hedef, kaynaklar, ustune);
    // The converter and its temporary folder come with the first source that is
    // not a PDF: a merge of PDFs makes no folder.
    std::optional<GeciciKlasor> gecici;
    std::optional<Donusturucu> donusturucu;
    std::vector<BirlestirmeGirdisi> girdiler;
    for (size_t i = 1; i < a.size(); ++i) {
        const std::filesystem::path kaynak = utf8_yol(a[i]);
        const std::string ad = utf8(kaynak.filename());
        try {
            if (tur_bul(kaynak) != DosyaTuru::pdf) {
                if (!donusturucu)
                    donusturucu.emplace(gecici.emplace("nurvela_motor_").yol());
                girdiler.push_back({guvenli_pdf_yap(&*donusturucu, {}, kaynak, {}), ad, {}});
                if (const std::optional<std::string> notu = donusum_notu(girdiler.back().pdf))
                    std::fprintf(stderr, "%s: %s\n", ad.c_str(), notu->c_str());
                continue;
            }
            // A PDF gets the front door's verdict as the merge opens it: one
            // reading of the file instead of two.
            Donusturucu::dosya_erisilebilir(kaynak);
            girdiler.push_back({kaynak, ad, [kaynak, ad] {
                                    try {
                                        return Donusturucu::pdf_ac_dogrula(kaynak);
                                    } catch (const std::exception& e) {
                                        adiyla_firlat(ad, e);
                                    }
                                }});
        } catch (const std::exception& e) {
            adiyla_firlat(ad, e);
        }
    }
    const BirlestirmeSonucu sonuc = pdfleri_birlestir(girdiler, hedef);
    for (const std::string& ad : sonuc.atlananlar)
        std::fprintf(stderr, "%s: okunamadı (dosya bozuk olabilir), atlandı\n", ad.c_str());
    std::printf("%d\n", sonuc.sayfa_sayisi);
    return sonuc.atlananlar.empty() ? 0 : 1;
}

} // namespace nurvela::motor
