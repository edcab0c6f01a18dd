#include "donusturucu/resim_modulu.hpp"

#include "donusturucu/donusum_hatasi.hpp"

#ifdef NURVELA_RESIM_MODULU_YOLU
#include "ortak/dosya.hpp"

#include <dlfcn.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>
#endif

namespace nurvela {

#ifdef NURVELA_RESIM_MODULU_YOLU

namespace {

namespace fs = std::filesystem;

struct Yukleme {
    const ResimModulu* modul = nullptr;
    std::string hata;
};

// Where the module may be, in order: beside the program (an installed copy), then
// where the build made it. Nothing from outside (an environment variable, the
// working folder) chooses the code that runs.
std::vector<fs::path> adaylar()
{
    std::vector<fs::path> yollar;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        yollar.push_back(program.parent_path() / NURVELA_RESIM_MODULU_ADI);
    yollar.emplace_back(NURVELA_RESIM_MODULU_YOLU);
    return yollar;
}

// The first copy that exists decides: a broken one beside the program is
// reported, not passed over for another.
std::optional<fs::path> modul_dosyasi()
{
    for (const fs::path& yol : adaylar()) {
        std::error_code ec;
        if (fs::is_regular_file(yol, ec))
            return yol;
    }
    return std::nullopt;
}

std::string bulunamadi()
{
    return std::string(NURVELA_RESIM_MODULU_ADI) + " bulunamadı";
}

Yukleme yukle()
{
    if (const std::optional<fs::path> bulunan = modul_dosyasi()) {
        const fs::path& yol = *bulunan;
        void* tutamak = dlopen(yol.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!tutamak)
            return {nullptr, dlerror()};
        using Giris = const ResimModulu* (*)();
        const auto giris = reinterpret_cast<Giris>(dlsym(tutamak, "nurvela_resim_modulu"));
        const ResimModulu* modul = giris ? giris() : nullptr;
        if (!modul || modul->surum != RESIM_MODULU_SURUMU || modul->boyut != sizeof(ResimModulu)) {
            dlclose(tutamak);
            return {nullptr, utf8(yol) + " bu programın sürümüne uymuyor"};
        }
        // Never closed: libvips keeps threads and state for the process.
        return {modul, {}};
    }
    return {nullptr, bulunamadi()};
}

} // namespace

const ResimModulu& resim_modulu()
{
    static const Yukleme yukleme = yukle();
    if (!yukleme.modul)
        throw DonusumHatasi("Resim desteği yüklenemedi: " + yukleme.hata);
    return *yukleme.modul;
}

void resim_modulu_var_mi()
{
    if (!modul_dosyasi())
        throw DonusumHatasi("Resim desteği yüklenemedi: " + bulunamadi());
}

#else

const ResimModulu& resim_modulu()
{
    return *nurvela_resim_modulu();
}

void resim_modulu_var_mi() {}

#endif

} // namespace nurvela
