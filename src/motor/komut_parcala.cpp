// nurvela-motor parcala KAYNAK MB [KORU...]: splits a file into parts under MB each;
// prints the parts' paths, one a line, or nothing when the file stays whole.

#include "compress/sikistirma.hpp"
#include "motor/boyut_argumani.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"

#include <cstdio>

namespace nurvela::motor {

int komut_parcala(const Argumanlar& a)
{
    if (a.size() < 2)
        throw KullanimHatasi{"parcala en az iki argüman ister: KAYNAK MB [KORU...]"};
    const double mb = boyut_argumani(a[1]);
    const auto parcalar = pdf_parcala(utf8_yol(a[0]), mb, Argumanlar(a.begin() + 2, a.end()));
    if (!parcalar) {
        std::fprintf(stderr, "Bölünmedi: dosya tek parça kalıyor\n");
        return 0;
    }
    for (const auto& p : *parcalar)
        std::printf("%s\n", utf8(p).c_str());
    return 0;
}

} // namespace nurvela::motor
