// belge_foto_yap KLASOR SAYI [EN BOY]: SAYI photos of drawn pages on a desk
// (belge_fikstur.hpp), foto_01.jpg onwards, 3000 x 4000 unless told, each with a
// different tilt and with a second sheet, a shadow or a thumb in turn. For the
// benchmark of straightening (bench/belge.sh).

#include "belge_fikstur.hpp"

#include "ortak/dosya.hpp"

#include <vips/vips8>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace nurvela;
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "Kullanım: belge_foto_yap KLASOR SAYI [EN BOY]\n");
        return 2;
    }
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    const std::filesystem::path klasor = utf8_yol(argv[1]);
    const int sayi = std::stoi(argv[2]);
    const int en = argc == 5 ? std::stoi(argv[3]) : 3000, boy = argc == 5 ? std::stoi(argv[4]) : 4000;
    for (int i = 1; i <= sayi; ++i) {
        const auto tohum = static_cast<unsigned>(100 + i);
        const test::Cevre cevre{.ikinci_sayfa = i % 3 == 1, .golge = i % 2 == 0, .basparmak = i % 4 == 3};
        const test::BelgeFotografi foto =
            test::belge_fotografi(test::yazili_sayfa(1654, 2339, tohum), tohum, cevre, en, boy);
        char ad[32];
        std::snprintf(ad, sizeof ad, "foto_%02d.jpg", i);
        test::jpeg_kaydet(foto.foto, klasor / ad);
    }
    vips_shutdown();
    return 0;
}
