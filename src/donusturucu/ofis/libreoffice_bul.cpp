/*
 * Lists the places where soffice may be, in order of preference, and settles on the first that is
 * an existing file. bul() does this under its lock and keeps the outcome, found or not, for later
 * calls.
 */
#include "donusturucu/ofis/libreoffice_bul.hpp"

#include "donusturucu/ofis/sistem_arama.hpp"

namespace fs = std::filesystem;

namespace nurvela {

std::vector<fs::path> libreoffice_adaylari()
{
    std::vector<fs::path> adaylar;
    for (const char* ad : {"soffice", "soffice.exe"})
        if (auto yol = program_ara(ad))
            adaylar.push_back(*yol);
    const std::pair<const char*, const char*> program_klasorleri[] = {
        {"ProgramFiles", "C:\\Program Files"},
        {"ProgramFiles(x86)", "C:\\Program Files (x86)"},
    };
    for (const auto& [degisken, varsayilan] : program_klasorleri) {
        const fs::path klasor = ortam_klasoru(degisken).value_or(fs::path(varsayilan));
        adaylar.push_back(klasor / "LibreOffice" / "program" / "soffice.exe");
    }
    if (auto klasor = libreoffice_kayit_klasoru())
        adaylar.push_back(*klasor / "soffice.exe");
    return adaylar;
}

std::optional<fs::path> LibreOfficeArayici::bul()
{
    std::lock_guard kilit(kilit_);
    if (arandi_)
        return libre_yolu_;
    for (const fs::path& aday : libreoffice_adaylari()) {
        std::error_code ec;
        // With an error_code, a path that cannot be examined counts as absent instead of ending
        // the search.
        if (fs::is_regular_file(aday, ec)) {
            libre_yolu_ = aday;
            break;
        }
    }
    // Set only after the loop: if building the list throws, the next call searches again.
    arandi_ = true;
    return libre_yolu_;
}

} // namespace nurvela
