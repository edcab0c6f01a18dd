// nurvela-motor sikistir MOD KAYNAK HEDEF: one file compressed; prints the MB before and after.

#include "compress/sikistirma.hpp"
#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/sayi.hpp"

#include <cstdio>
#include <optional>
#include <string>

namespace nurvela::motor {

int komut_sikistir(const Argumanlar& a)
{
    if (a.size() != 3)
        throw KullanimHatasi{"sikistir üç argüman ister: MOD KAYNAK HEDEF"};
    // The engine falls back to text-keeping for a name it does not know; a person
    // who typed one wants to hear about it instead.
    const std::optional<SikistirmaModu> mod = sikistirma_modu(a[0]);
    if (!mod)
        throw KullanimHatasi{"Bilinmeyen mod: " + a[0] + " (" + std::string(sikistirma_modu_adlari()) + ")"};
    const BoyutCifti b = sikistir_dosya(utf8_yol(a[1]), utf8_yol(a[2]), *mod);
    std::printf("%s %s\n", sayi_yaz(b.once, 6).c_str(), sayi_yaz(b.sonra, 6).c_str());
    return 0;
}

} // namespace nurvela::motor
