/*
 * Ties each subcommand's typed name to its usage text and its function. The driver walks this
 * table twice over: to find the entry whose name equals the first argument, and to print the help.
 * A new subcommand therefore needs a declaration and a row here, and no change to the dispatch
 * loop.
 */
#include "motor/komutlar.hpp"

namespace nurvela::motor {

// One line per subcommand; the functions live in komut_<name>.cpp.
int komut_birlestir(const Argumanlar&);
// These declarations must match the definitions exactly, since no shared header checks them; a
// different parameter list shows up only at link time.
int komut_donustur(const Argumanlar&);
int komut_sikistir(const Argumanlar&);
int komut_sigdir(const Argumanlar&);
int komut_parcala(const Argumanlar&);
int komut_maas(const Argumanlar&);
int komut_sayfalar(const Argumanlar&);

const std::vector<Komut>& komutlar()
{
    // Built on the first call and shared by later ones. Rows fill Komut by position (name,
    // arguments, description, function), so swapping two of the strings still compiles. Row order
    // is the order of the help text.
    static const std::vector<Komut> tablo = {
        {"birlestir", "[--kaynagin-ustune] HEDEF KAYNAK...",
         "Kaynakları sırayla tek PDF'te birleştirir; sayfa sayısını yazar. Hedef bir kaynaksa yalnız "
         "--kaynagin-ustune ile yazar.",
         komut_birlestir},
        {"donustur", "[--belge[=gri|siyah-beyaz]] KAYNAK HEDEF",
         "PDF, resim, metin, Word ya da sunum dosyasını PDF'e çevirir; sayfa sayısını yazar. --belge ile "
         "fotoğraftaki kağıdı bulur, düzeltir ve temiz bir sayfa yapar (varsayılan siyah-beyaz).",
         komut_donustur},
        {"sikistir", "MOD KAYNAK HEDEF", "PDF'i küçültür (MOD: maks, dengeli, metin, guclu); önceki ve sonraki MB", komut_sikistir},
        {"sigdir", "KAYNAK HEDEF MB", "PDF'i hedef boyuta sığdırmaya çalışır", komut_sigdir},
        {"parcala", "KAYNAK MB [KORU...]", "PDF'i sayfa aralıklarına böler; parçaların yolları", komut_parcala},
        {"maas", "KAYNAK_KLASOR CIKTI_KLASORU [--guclu] [--sureler] [--eszamanli N] [--belge[=gri|siyah-beyaz]]",
         "Maaş evrakını türe göre birleştirir, sıkıştırır, HYS sınırlarına sığdırır; işlem günlüğünü yazar", komut_maas},
        {"sayfalar", "[--kaynagin-ustune] HEDEF KAYNAK [-s SAYFALAR] [KAYNAK [-s SAYFALAR]]... | --tek-tek KLASOR TABAN "
                     "KAYNAK [-s SAYFALAR]...",
         "Seçilen sayfaları sırayla tek PDF'e ya da sayfa başına bir PDF'e (TABAN_001.pdf...) yazar; SAYFALAR "
         "örneği 3,1-2@90 (@: sayfanın kendi döndürmesine eklenen derece); sayfa ya da dosya sayısını yazar. Hedef "
         "bir kaynaksa yalnız --kaynagin-ustune ile yazar.",
         komut_sayfalar},
    };
    return tablo;
}

} // namespace nurvela::motor
