// The text font elsewhere: a TrueType font with every Turkish letter, found
// through fontconfig (Liberation Sans, the metric twin of Arial, then DejaVu
// Sans), or at the places distributions put them.

#include "donusturucu/yazi_tipi.hpp"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

// Fontconfig always answers with some font; only the family asked for, with
// every Turkish letter, is taken.
std::optional<fs::path> aile_bul(const char* aile)
{
    using Desen = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    Desen istek(FcNameParse(reinterpret_cast<const FcChar8*>(aile)), FcPatternDestroy);
    if (!istek)
        return std::nullopt;
    FcPatternAddString(istek.get(), FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcConfigSubstitute(nullptr, istek.get(), FcMatchPattern);
    FcDefaultSubstitute(istek.get());
    FcResult sonuc = FcResultNoMatch;
    Desen bulunan(FcFontMatch(nullptr, istek.get(), &sonuc), FcPatternDestroy);
    if (!bulunan || sonuc != FcResultMatch)
        return std::nullopt;

    FcChar8* bulunan_aile = nullptr;
    FcChar8* dosya = nullptr;
    FcCharSet* karakterler = nullptr;
    if (FcPatternGetString(bulunan.get(), FC_FAMILY, 0, &bulunan_aile) != FcResultMatch ||
        FcPatternGetString(bulunan.get(), FC_FILE, 0, &dosya) != FcResultMatch ||
        FcPatternGetCharSet(bulunan.get(), FC_CHARSET, 0, &karakterler) != FcResultMatch)
        return std::nullopt;
    if (strcasecmp(reinterpret_cast<const char*>(bulunan_aile), aile) != 0)
        return std::nullopt;
    for (const FcChar32 c : {U'ş', U'Ş', U'ğ', U'Ğ', U'ı', U'İ', U'ç', U'ö', U'ü'})
        if (!FcCharSetHasChar(karakterler, c))
            return std::nullopt;
    return fs::path(reinterpret_cast<const char*>(dosya));
}

std::optional<fs::path> bilinen_yoldan()
{
    for (const char* yol : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                            "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                            "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (fs::exists(yol, ec))
            return fs::path(yol);
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> yazi_tipi_bul()
{
    // The answer does not change while the program runs; ask once.
    static std::once_flag bir_kez;
    static std::optional<fs::path> bulunan;
    std::call_once(bir_kez, [] {
        if (FcInit()) {
            for (const char* aile : {"Liberation Sans", "DejaVu Sans"})
                if ((bulunan = aile_bul(aile)))
                    return;
        }
        bulunan = bilinen_yoldan();
    });
    return bulunan;
}

} // namespace nurvela
