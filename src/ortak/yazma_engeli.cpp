/*
 * Looks for what blocks a write, from the folder's existence down to actually creating a file
 * beside the target, and words the answer as a sentence.
 */
#include "ortak/yazma_engeli.hpp"

#include "ortak/dosya.hpp"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

std::string yazma_engeli(const fs::path& hedef)
{
    // A bare name such as "a.pdf" has no parent, so the current folder is checked.
    const fs::path klasor = hedef.has_parent_path() ? hedef.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::exists(klasor, ec))
        return "klasör bulunamadı";
    if (!fs::is_directory(klasor, ec))
        return "klasör yolu bir dosyadan geçiyor";
    if (fs::is_directory(hedef, ec))
        return "bu adda bir klasör var";
    const GeciciDosya deneme = GeciciDosya::yanina(hedef);
    // The stream is a temporary, closed by the end of this statement, before deneme is destroyed.
    const bool yazilabilir = static_cast<bool>(std::ofstream(deneme.yol(), std::ios::binary));
    return yazilabilir ? std::string() : "klasöre yazma izni yok";
}

std::string yazma_hatasi_metni(const fs::path& hedef, const std::string& engel)
{
    return "Dosya yazılamadı: " + utf8(hedef.filename()) + (engel.empty() ? "." : " (" + engel + ").");
}

} // namespace nurvela
