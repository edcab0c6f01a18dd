#include "pdf/qpdf_cocugu.hpp"

#include "ortak/dosya.hpp"
#include "ortak/surec.hpp"
#include "pdf/hata.hpp"
#include "pdf/onarim.hpp"

#include <exception>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace nurvela::pdf {
namespace {

// The child's bounds. A damaged file of tens of MB takes qpdf a second or two
// and a few times its size in memory; a hostile one is stopped at these (the
// time also under the fuzzer's 10 s for one small input).
constexpr std::uintmax_t EN_BUYUK_DOSYA = 1ull << 30;
constexpr std::uintmax_t BELLEK_TABANI = 512ull << 20; // plus BELLEK_KATI x the file
constexpr std::uintmax_t BELLEK_KATI = 8;
constexpr std::uintmax_t YAZMA_TABANI = 64ull << 20;   // plus 4 x the file
constexpr long long SURE_TABANI_MS = 8'000;            // plus 1 s for each 10 MB
constexpr std::uintmax_t SURE_ADIMI = 10ull << 20;

} // namespace

void qpdf_cocugunu_calistir(const std::string& secenek, const fs::path& girdi, const fs::path& cikti)
{
    const fs::path program = onarici_yolu();
    if (program.empty())
        throw PdfHatasi("repair program nurvela-onar not found");
    std::error_code ec;
    const std::uintmax_t boy = fs::file_size(girdi, ec);
    if (ec || boy == 0 || boy > EN_BUYUK_DOSYA)
        throw PdfHatasi("not handed to qpdf: " + (ec ? ec.message() : std::to_string(boy) + " bytes"));
    const std::chrono::milliseconds sure(SURE_TABANI_MS + static_cast<long long>(1000 * (boy / SURE_ADIMI)));
    std::vector<std::string> argumanlar{utf8(program)};
    if (!secenek.empty())
        argumanlar.push_back(secenek);
    for (std::string a : {utf8(girdi), utf8(cikti), std::to_string(BELLEK_TABANI + BELLEK_KATI * boy),
                          std::to_string(sure.count() / 1000 + 1), std::to_string(YAZMA_TABANI + 4 * boy)})
        argumanlar.push_back(std::move(a));
    SurecCiktisi s;
    try {
        s = surec_calistir(argumanlar, sure);
    } catch (const std::exception& e) {
        throw PdfHatasi(std::string("qpdf: ") + e.what());
    }
    if (s.cikis_kodu != 0)
        throw PdfHatasi("qpdf failed: " +
                        (s.hata_ciktisi.empty() ? "status " + std::to_string(s.cikis_kodu) : s.hata_ciktisi));
}

} // namespace nurvela::pdf
