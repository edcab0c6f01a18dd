// nurvela-motor birlestir HEDEF KAYNAK...: merges as the merge mode does. Every
// source is turned into a PDF first; one that cannot be stops the command before
// anything is written, while a PDF that cannot be read at merge time is skipped.

#include "donusturucu/kopru.hpp"
#include "motor/komutlar.hpp"

#include "merge/birlestirme.hpp"
#include "ortak/dosya.hpp"
#include "ortak/mesajla_firlat.hpp"

#include <cstdio>
#include <stdexcept>

namespace nurvela::motor {

int komut_birlestir(const Argumanlar& a)
{
    if (a.size() < 2)
        throw KullanimHatasi{"birlestir: hedef ve en az bir kaynak gerekli"};
    const GeciciKlasor gecici("nurvela_motor_");
    Donusturucu donusturucu(gecici.yol());
    std::vector<BirlestirmeGirdisi> girdiler;
    for (size_t i = 1; i < a.size(); ++i) {
        const std::filesystem::path kaynak = utf8_yol(a[i]);
        try {
            girdiler.push_back({guvenli_pdf_yap(&donusturucu, {}, kaynak, {}), utf8(kaynak.filename())});
        } catch (const std::exception& e) {
            mesajla_firlat<std::runtime_error>(e, utf8(kaynak.filename()) + ": " + e.what());
        }
    }
    const BirlestirmeSonucu sonuc = pdfleri_birlestir(girdiler, utf8_yol(a[0]));
    if (sonuc.atlanan > 0)
        std::fprintf(stderr, "%d kaynak okunamadı, atlandı\n", sonuc.atlanan);
    std::printf("%d\n", sonuc.sayfa_sayisi);
    return 0;
}

} // namespace nurvela::motor
