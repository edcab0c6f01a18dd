/*
 * Converts the given paths one after another with a single Donusturucu and writes the outcome of
 * each to `cikti`. A failure is counted and the loop goes on, so one bad file does not stop the
 * rest; the count decides the exit code.
 */
#include "donusturucu/komut_satiri.hpp"

#include "donusturucu/donusturucu.hpp"
#include "pdf/belge.hpp"
#include "pdf/onarim.hpp"
#include "ortak/dosya.hpp"
#include "ortak/tur_adi.hpp"

#include <cmath>

namespace fs = std::filesystem;

namespace nurvela {

int donusturucu_komut_satiri(const std::vector<std::string>& yollar, std::FILE* cikti)
{
    // Declared before the converter, so it is destroyed after it, also when an exception leaves
    // the function.
    const GeciciKlasor gecici("nurvela_donusturucu_");
    Donusturucu donusturucu(gecici.yol(), [cikti](const std::string& durum) {
        std::fprintf(cikti, "   · %s\n", durum.c_str());
        std::fflush(cikti);
    });

    int basarisiz = 0;
    for (const std::string& arguman : yollar) {
        const fs::path yol = utf8_yol(arguman);
        const std::string ad = utf8(yol.filename());
        try {
            const fs::path pdf = donusturucu.pdf_yap(yol);
            // The PDF is opened again before success is printed; if that throws, the file counts
            // as failed.
            const int sayfa = pdf::dogrulayarak_ac(pdf).sayfa_sayisi();
            const long kb = std::lround(static_cast<double>(fs::file_size(pdf)) / 1024.0);
            std::fprintf(cikti, "✔ %s → %d sayfa (%ld KB)\n", ad.c_str(), sayfa, kb);
        } catch (const DonusumHatasi& e) {
            ++basarisiz;
            std::fprintf(cikti, "✖ %s: %s\n", ad.c_str(), e.what());
        } catch (const std::exception& e) {
            ++basarisiz;
            // Library texts often end in a line feed; the line ends once.
            std::string metin = e.what();
            // For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so
            // everything is erased.
            metin.erase(metin.find_last_not_of(" \t\r\n") + 1);
            std::fprintf(cikti, "‼ %s: BEKLENMEYEN %s: %s\n", ad.c_str(), hata_tur_adi(e).c_str(), metin.c_str());
        }
        std::fflush(cikti);
    }
    donusturucu.kapat();
    return basarisiz == 0 ? 0 : 1;
}

} // namespace nurvela
