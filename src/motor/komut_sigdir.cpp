// nurvela-motor sigdir KAYNAK HEDEF MB: fits a file to a size; prints the MB before
// and after and whether it fits ("sigdi" / "sigmadi").

#include "compress/sikistirma.hpp"
#include "motor/boyut_argumani.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/sayi.hpp"

#include <cstdio>

namespace nurvela::motor {

int komut_sigdir(const Argumanlar& a)
{
    if (a.size() != 3)
        throw KullanimHatasi{"sigdir üç argüman ister: KAYNAK HEDEF MB"};
    const double mb = boyut_argumani(a[2]);
    const SigdirmaSonucu s = hedefe_sigdir(utf8_yol(a[0]), utf8_yol(a[1]), mb);
    std::printf("%s %s %s\n", sayi_yaz(s.once, 6).c_str(), sayi_yaz(s.sonra, 6).c_str(), s.sigdi ? "sigdi" : "sigmadi");
    return 0;
}

} // namespace nurvela::motor
