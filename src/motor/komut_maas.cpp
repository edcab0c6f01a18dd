// nurvela-motor maas KAYNAK CIKTI [--guclu] [--sureler] [--eszamanli N]
// [--belge[=gri|siyah-beyaz]]: the payroll
// job as the mode's button runs it, its log lines on standard output. With --guclu,
// a run that leaves the HYS total above the limit goes on with the strong pass, as
// the button would. --sureler writes the seconds of each phase to standard error
// and --eszamanli sets how many conversions run at once (2): both for benchmarks.
// --belge straightens every photo as a photo of paper, as the window's setting does.
// Opens no folder. Exit status 0 when at least one output was written.

#include "donusturucu/kopru.hpp"
#include "motor/belge_secenegi.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/sayi.hpp"
#include "payroll/maas_isi.hpp"

#include <cstdio>
#include <memory>
#include <optional>

namespace nurvela::motor {
namespace {

void yaz(const std::string& satir)
{
    std::fputs((satir + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int komut_maas(const Argumanlar& a)
{
    std::vector<std::string> klasorler;
    bool guclu = false, sureler = false;
    MaasAyari ayar;
    std::optional<BelgeGorunumu> belge;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (const std::optional<BelgeGorunumu> g = belge_secenegi(a[i])) {
            belge = g;
        } else if (a[i] == "--guclu") {
            guclu = true;
        } else if (a[i] == "--sureler") {
            sureler = true;
        } else if (a[i] == "--eszamanli" && i + 1 < a.size()) {
            const std::optional<double> n = ondalik_oku(a[++i]);
            if (!n || *n < 1 || *n > 16 || *n != static_cast<int>(*n))
                throw KullanimHatasi{"Geçersiz sayı: " + a[i]};
            ayar.eszamanli_donusum = static_cast<int>(*n);
        } else {
            klasorler.push_back(a[i]);
        }
    }
    if (klasorler.size() != 2)
        throw KullanimHatasi{"maas: bir kaynak klasörü ve bir çıktı klasörü gerekli"};

    const GeciciKlasor gecici("nurvela_motor_");
    auto donusturucu = std::make_shared<Donusturucu>(gecici.yol());
    donusturucu->belge_duzeltme(belge);
    IsBaglami baglam;
    donusturucuyu_bagla(baglam, donusturucu);
    MaasBildirimi bildirim;
    bildirim.gunluk_satiri = yaz;
    if (sureler)
        bildirim.asama_suresi = [](const std::string& asama, double saniye) {
            std::fprintf(stderr, "süre %s %s\n", asama.c_str(), sayi_yaz(saniye, 3).c_str());
        };
    MaasDurumu durum;

    yaz(MAAS_BASLANGIC_SATIRI);
    const MaasSonucu sonuc =
        maas_isi(utf8_yol(klasorler[0]), utf8_yol(klasorler[1]), gecici.yol(), durum, baglam, bildirim, ayar);
    if (guclu && sonuc.bitis == MaasBitisi::asildi) {
        yaz(MAAS_GUCLU_BASLANGIC_SATIRI);
        if (sureler)
            std::fputs("süre guclu-mod-basladi 0\n", stderr);
        maas_guclu_isi(durum, baglam, bildirim);
    }
    donusturucu->kapat();
    return sonuc.yazilan > 0 ? 0 : 1;
}

} // namespace nurvela::motor
