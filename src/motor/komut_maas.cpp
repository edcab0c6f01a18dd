// nurvela-motor maas KAYNAK CIKTI [--guclu]: the payroll job as the mode's button
// runs it, its log lines on standard output. With --guclu, a run that leaves the
// HYS total above the limit goes on with the strong pass, as the button would.
// Opens no folder. Exit status 0 when at least one output was written.

#include "donusturucu/kopru.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"
#include "payroll/maas_isi.hpp"

#include <cstdio>
#include <memory>

namespace nurvela::motor {

int komut_maas(const Argumanlar& a)
{
    const bool guclu = a.size() == 3 && a[2] == "--guclu";
    if (a.size() != 2 && !guclu)
        throw KullanimHatasi{"maas: bir kaynak klasörü ve bir çıktı klasörü gerekli"};
    const GeciciKlasor gecici("nurvela_motor_");
    auto donusturucu = std::make_shared<Donusturucu>(gecici.yol());
    IsBaglami baglam;
    baglam.pdf_yap = [donusturucu](const std::filesystem::path& dosya) {
        return guvenli_pdf_yap(donusturucu.get(), {}, dosya, {});
    };
    MaasBildirimi bildirim;
    bildirim.gunluk_satiri = [](const std::string& satir) {
        std::fputs((satir + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    MaasDurumu durum;

    std::fputs((std::string(MAAS_BASLANGIC_SATIRI) + "\n").c_str(), stdout);
    const MaasSonucu sonuc = maas_isi(utf8_yol(a[0]), utf8_yol(a[1]), gecici.yol(), durum, baglam, bildirim);
    if (guclu && sonuc.bitis == MaasBitisi::asildi) {
        std::fputs((std::string(MAAS_GUCLU_BASLANGIC_SATIRI) + "\n").c_str(), stdout);
        maas_guclu_isi(durum, baglam, bildirim);
    }
    donusturucu->kapat();
    return sonuc.yazilan > 0 ? 0 : 1;
}

} // namespace nurvela::motor
