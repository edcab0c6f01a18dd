#include "motor/komutlar.hpp"

namespace nurvela::motor {

// One line per subcommand; the functions live in komut_<name>.cpp.
int komut_birlestir(const Argumanlar&);
int komut_donustur(const Argumanlar&);

const std::vector<Komut>& komutlar()
{
    static const std::vector<Komut> tablo = {
        {"birlestir", "HEDEF KAYNAK...", "Kaynakları sırayla tek PDF'te birleştirir; sayfa sayısını yazar.",
         komut_birlestir},
        {"donustur", "KAYNAK HEDEF", "PDF, resim, metin, Word ya da sunum dosyasını PDF'e çevirir; sayfa sayısını yazar.",
         komut_donustur},
    };
    return tablo;
}

} // namespace nurvela::motor
