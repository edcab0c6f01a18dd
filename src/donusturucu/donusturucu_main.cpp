// donusturucu: converts the files named on the command line into PDFs and
// reports one line per file.

#include "donusturucu/komut_satiri.hpp"
#include "ortak/program_girisi.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int donusturucu(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Kullanım: donusturucu DOSYA...\n"
                             "Her dosyayı PDF'e çevirir ve dosya başına bir sonuç satırı yazar.\n");
        return 2;
    }
    return nurvela::donusturucu_komut_satiri(std::vector<std::string>(argv + 1, argv + argc), stdout);
}

} // namespace

NURVELA_PROGRAM_GIRISI(donusturucu)
