// nurvela-motor birlestir HEDEF KAYNAK...: merges as the merge mode does.

#include "motor/komutlar.hpp"

#include "merge/birlestirme.hpp"
#include "pdf/dosya.hpp"

#include <cstdio>

namespace nurvela::motor {

int komut_birlestir(const Argumanlar& a)
{
    if (a.size() < 2)
        throw KullanimHatasi{"birlestir: hedef ve en az bir kaynak gerekli"};
    std::vector<std::filesystem::path> girdiler;
    for (size_t i = 1; i < a.size(); ++i)
        girdiler.push_back(utf8_yol(a[i]));
    const BirlestirmeSonucu sonuc = pdfleri_birlestir(girdiler, utf8_yol(a[0]));
    if (sonuc.atlanan > 0)
        std::fprintf(stderr, "%d kaynak açılamadı, atlandı\n", sonuc.atlanan);
    std::printf("%d\n", sonuc.sayfa_sayisi);
    return 0;
}

} // namespace nurvela::motor
