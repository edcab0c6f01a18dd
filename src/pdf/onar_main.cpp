// nurvela-onar [--sikilastir] GIRDI CIKTI BELLEK SANIYE YAZMA: qpdf's work on one
// PDF, run by the PDF layer as a child process: the repair (onarim.cpp), or with
// --sikilastir the compact rewrite (sikilastir.cpp). It bounds itself first
// (memory in bytes, processor seconds, bytes it may write), so a hostile file
// ends it instead of the program that asked; the caller also kills it when its
// time is up. Exit status 0: CIKTI holds the result; 1: qpdf could not make it
// (its account on standard error); 2: wrong arguments.

#include "ortak/program_girisi.hpp"
#include "pdf/onar_sinir.hpp"
#include "pdf/qpdf_onar.hpp"
#include "pdf/qpdf_sikilastir.hpp"

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

namespace {

struct DosyaKapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uintmax_t sayi(const char* s)
{
    std::uintmax_t n = 0;
    const std::string_view v(s);
    if (std::from_chars(v.data(), v.data() + v.size(), n).ec != std::errc())
        return 0;
    return n;
}

std::string oku(const char* yol)
{
    std::unique_ptr<std::FILE, DosyaKapat> f(std::fopen(yol, "rb"));
    if (!f)
        throw std::runtime_error(std::string("cannot open ") + yol);
    std::string veri;
    char tampon[1 << 16];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f.get())) > 0;)
        veri.append(tampon, n);
    return veri;
}

void yaz(const char* yol, const std::string& veri)
{
    std::unique_ptr<std::FILE, DosyaKapat> f(std::fopen(yol, "wb"));
    if (!f || std::fwrite(veri.data(), 1, veri.size(), f.get()) != veri.size() || std::fflush(f.get()) != 0)
        throw std::runtime_error(std::string("cannot write ") + yol);
}

int onar(int argc, char** argv)
{
    const bool sikilastir = argc == 7 && std::string_view(argv[1]) == "--sikilastir";
    if (argc != 6 + sikilastir) {
        std::fprintf(stderr, "Kullanım: nurvela-onar [--sikilastir] GIRDI CIKTI BELLEK SANIYE YAZMA\n");
        return 2;
    }
    char** a = argv + 1 + sikilastir;
    nurvela::pdf::kendini_sinirla(sayi(a[2]), sayi(a[3]), sayi(a[4]));
    try {
        if (sikilastir)
            nurvela::pdf::qpdf_ile_sikilastir(a[0], a[1]);
        else
            yaz(a[1], nurvela::pdf::qpdf_ile_onar(oku(a[0])));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unknown failure\n");
    }
    return 1;
}

} // namespace

NURVELA_PROGRAM_GIRISI(onar)
