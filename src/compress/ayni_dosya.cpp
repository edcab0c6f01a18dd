/*
 * Compares two paths on disk when both exist and by the keys of their absolute names otherwise,
 * and throws when a target is its own source.
 */
#include "compress/ayni_dosya.hpp"

#include "compress/hata.hpp"
#include "ortak/ad_anahtari.hpp"
#include "ortak/dosya.hpp"

#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

bool ayni_dosya(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec))
        return fs::equivalent(a, b, ec);
    const fs::path tam_a = fs::absolute(a, ec), tam_b = fs::absolute(b, ec);
    // A path that could not be made absolute is empty and is compared as given.
    return ad_anahtari(tam_a.empty() ? a : tam_a) == ad_anahtari(tam_b.empty() ? b : tam_b);
}

void hedef_kaynak_olmasin(const fs::path& kaynak, const fs::path& hedef)
{
    if (ayni_dosya(kaynak, hedef))
        throw SikistirmaHatasi("Hedef, kaynak dosyanın kendisi olamaz: " + utf8(kaynak.filename()));
}

} // namespace nurvela
