// The merging function alone, as a process: `birlestir_yalniz HEDEF GIRDI...`
// joins PDFs with pdfleri_birlestir, without the command line's conversion and
// validation of every input, so bench/motor.sh can set both beside mutool merge.

#include "merge/birlestirme.hpp"
#include "ortak/dosya.hpp"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: birlestir_yalniz HEDEF GIRDI...\n");
        return 2;
    }
    std::vector<nurvela::BirlestirmeGirdisi> girdiler;
    for (int i = 2; i < argc; ++i)
        girdiler.push_back({nurvela::utf8_yol(argv[i]), argv[i]});
    try {
        const auto sonuc = nurvela::pdfleri_birlestir(girdiler, nurvela::utf8_yol(argv[1]));
        std::printf("%d\n", sonuc.sayfa_sayisi);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
