// nurvela-motor: the engine's command-line driver, for benchmarks and for people
// who script their paper-work. A thin table of subcommands over the libraries.

#include "motor/komutlar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/program_girisi.hpp"
#include "ortak/sistem_hatasi.hpp"
#include "ortak/surum.hpp"
#include "pdf/onarim.hpp"

#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <string>

using namespace nurvela::motor;

namespace {

void kullanim_yaz(std::FILE* akis)
{
    std::fprintf(akis, "Kullanım: nurvela-motor KOMUT [ARGÜMANLAR]\n\nKomutlar:\n");
    for (const Komut& k : komutlar())
        std::fprintf(akis, "  %s %s\n      %s\n", k.ad, k.kullanim, k.aciklama);
    std::fprintf(akis, "\nSeçenekler:\n  -h, --help\n      Bu metni yazar.\n  --version\n      Sürümü yazar.\n");
}

// A source opened through qpdf's repair is named on standard error, once.
void onarimlari_bildir()
{
    nurvela::pdf::onarim_bildirimini_ayarla([](const std::filesystem::path& yol) {
        static std::mutex kilit;
        static std::set<std::filesystem::path> bildirilen;
        std::lock_guard k(kilit);
        if (bildirilen.insert(yol).second)
            std::fprintf(stderr, "%s: onarılarak açıldı (MuPDF açamadı, qpdf bellekte onardı)\n",
                         nurvela::utf8(yol.filename()).c_str());
    });
}

int motor(int argc, char** argv)
{
    onarimlari_bildir();
    if (argc < 2 || std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help") {
        kullanim_yaz(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (std::string(argv[1]) == "--version") {
        std::printf("%s\n", nurvela::surum_satiri().c_str());
        return 0;
    }
    const std::string ad = argv[1];
    const Argumanlar argumanlar(argv + 2, argv + argc);
    for (const Komut& k : komutlar()) {
        if (ad != k.ad)
            continue;
        try {
            // What a killed or crashed copy left in the temporary folder goes first.
            nurvela::eski_gecici_klasorleri_sil();
            return k.calistir(argumanlar);
        } catch (const KullanimHatasi& e) {
            std::fprintf(stderr, "%s\n\n", e.mesaj.c_str());
            kullanim_yaz(stderr);
            return 2;
        } catch (const std::exception& e) {
            // The sentence for the user, then what the libraries and the system
            // said (there is no error log on the command line).
            const std::exception_ptr hata = std::current_exception();
            const std::string mesaj = nurvela::kullanici_mesaji(hata);
            std::fprintf(stderr, "%s\n", mesaj.c_str());
            if (mesaj != e.what())
                std::fprintf(stderr, "  Neden: %s\n", nurvela::hata_ozeti(hata).c_str());
            for (const std::string& neden : nurvela::hata_nedenleri(hata))
                std::fprintf(stderr, "  Neden: %s\n", neden.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "Bilinmeyen komut: %s\n\n", ad.c_str());
    kullanim_yaz(stderr);
    return 2;
}

} // namespace

NURVELA_PROGRAM_GIRISI(motor)
