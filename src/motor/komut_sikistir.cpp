// nurvela-motor sikistir MOD KAYNAK HEDEF: one file compressed; prints the MB before and after.

#include "compress/sikistirma.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"

#include <cstdio>

namespace nurvela::motor {

int komut_sikistir(const Argumanlar& a)
{
    if (a.size() != 3)
        throw KullanimHatasi{"sikistir üç argüman ister: MOD KAYNAK HEDEF"};
    const BoyutCifti b = sikistir_dosya(utf8_yol(a[1]), utf8_yol(a[2]), a[0]);
    std::printf("%.6f %.6f\n", b.once, b.sonra);
    return 0;
}

} // namespace nurvela::motor
