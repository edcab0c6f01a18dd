#include "payroll/maas_topla.hpp"

#include "donusturucu/uzantilar.hpp"
#include "ortak/dosya.hpp"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

// The folders the program writes its outputs into: never read back as sources.
bool cikti_klasoru_mu(const fs::path& klasor)
{
    const std::string yol = utf8(klasor);
    return yol.find("Maas_Birlestirilen") != std::string::npos || yol.find("Maas_Hazir") != std::string::npos;
}

void yuru(const fs::path& klasor, const std::optional<fs::path>& haric, std::vector<fs::path>& sonuc)
{
    if (cikti_klasoru_mu(klasor) || (haric && altinda_mi(mutlak_klasor(klasor), *haric)))
        return;   // what lies below has the same path in front, so it goes too

    std::vector<std::pair<std::string, fs::path>> dosyalar;
    std::vector<fs::path> alt_klasorler;
    std::error_code ec;
    fs::directory_iterator it(klasor, ec);
    if (ec)
        return;   // unreadable: left out without a word
    for (const fs::directory_iterator son; it != son; it.increment(ec)) {
        if (ec)
            break;
        std::error_code tur_hatasi;
        if (it->is_directory(tur_hatasi)) {
            if (!it->is_symlink(tur_hatasi))
                alt_klasorler.push_back(it->path());
            continue;
        }
        dosyalar.emplace_back(utf8(it->path().filename()), it->path());
    }
    // UTF-8 compared byte by byte is code-point order, so capitals come first.
    std::sort(dosyalar.begin(), dosyalar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const UzantiTablolari& tablolar = uzanti_tablolari(true);
    for (const auto& [ad, yol] : dosyalar)
        if (ad.rfind("TOPLU_", 0) != 0 && tablolar.kabul_eder(yol))
            sonuc.push_back(yol);
    for (const fs::path& alt : alt_klasorler)
        yuru(alt, haric, sonuc);
}

} // namespace

fs::path mutlak_klasor(const fs::path& yol)
{
    std::error_code ec;
    fs::path m = fs::absolute(yol, ec);
    m = (ec ? yol : m).lexically_normal();
    if (m.has_relative_path() && m.filename().empty())
        m = m.parent_path();   // "C:\a\" and "/a/" name the folder "a"
    return m;
}

bool altinda_mi(const fs::path& yol, const fs::path& ust)
{
    const auto& y = yol.native();
    const auto& u = ust.native();
    if (y == u)
        return true;
    return y.size() > u.size() && y.compare(0, u.size(), u) == 0 && y[u.size()] == fs::path::preferred_separator;
}

std::vector<fs::path> _maas_dosya_topla(const fs::path& kok, const std::optional<fs::path>& haric_klasor)
{
    std::vector<fs::path> sonuc;
    std::optional<fs::path> haric;
    if (haric_klasor)
        haric = mutlak_klasor(*haric_klasor);
    yuru(kok, haric, sonuc);
    return sonuc;
}

} // namespace nurvela
