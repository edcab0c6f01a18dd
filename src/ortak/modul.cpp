/*
 * Finds a shared library in an ordered list of places, opens it and hands out its table only when
 * the header matches. modul_yukle gets the path from modul_dosyasi, which tests the places
 * modul_adaylari derives from the running program's path. A module that is absent, unloadable or
 * mismatched gives null and a reason in `hata`.
 */
#include "ortak/modul.hpp"

#include "ortak/dosya.hpp"

#include <dlfcn.h>

#include <system_error>

namespace nurvela {

namespace fs = std::filesystem;

namespace {

// Whether `yol` lies inside the folder `klasor`, both absolute.
bool icinde(const fs::path& yol, const fs::path& klasor)
{
    // Compares whole components, not characters: /a/build2/x is not inside /a/build. Reaching the
    // end of `klasor` means every component matched.
    auto k = klasor.begin();
    for (auto y = yol.begin(); k != klasor.end() && y != yol.end(); ++k, ++y)
        if (*k != *y)
            return false;
    return k == klasor.end();
}

} // namespace

std::vector<fs::path> modul_adaylari(const ModulYeri& yer, const fs::path& program)
{
    std::vector<fs::path> adaylar;
    const fs::path klasor = program.parent_path();
    adaylar.push_back(klasor / yer.dosya_adi);
    if (klasor.filename() == "bin")
        adaylar.push_back((klasor / NURVELA_KURULU_MODUL_KLASORU / yer.dosya_adi).lexically_normal());
    if (yer.derleme_yolu && yer.derleme_agaci) {
        std::error_code ec;
        // icinde compares names only, and the program's path arrives with its symlinks resolved,
        // so the tree's must be resolved too.
        fs::path agac = fs::weakly_canonical(yer.derleme_agaci, ec);
        if (ec)
            agac = fs::path(yer.derleme_agaci).lexically_normal();
        if (icinde(program, agac))
            adaylar.emplace_back(yer.derleme_yolu);
    }
    return adaylar;
}

std::optional<fs::path> modul_dosyasi(const ModulYeri& yer)
{
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::nullopt;
    for (const fs::path& yol : modul_adaylari(yer, program)) {
        if (fs::is_regular_file(yol, ec))
            return yol;
    }
    return std::nullopt;
}

std::string modul_bulunamadi(const ModulYeri& yer)
{
    return std::string(yer.dosya_adi) + " bulunamadı";
}

const ModulBasligi* modul_yukle(const ModulYeri& yer, const char* giris, std::uint32_t surum,
                                std::uint32_t boyut, std::string& hata)
{
    const std::optional<fs::path> yol = modul_dosyasi(yer);
    if (!yol) {
        hata = modul_bulunamadi(yer);
        return nullptr;
    }
    // RTLD_NOW makes an unresolved function fail here rather than at a later call.
    void* tutamak = dlopen(yol->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!tutamak) {
        hata = dlerror();
        return nullptr;
    }
    using Giris = const ModulBasligi* (*)();
    const auto giris_noktasi = reinterpret_cast<Giris>(dlsym(tutamak, giris));
    const ModulBasligi* tablo = giris_noktasi ? giris_noktasi() : nullptr;
    // Only the header is read before both numbers match, so its own layout has to stay the same in
    // every module.
    if (!tablo || tablo->surum != surum || tablo->boyut != boyut) {
        dlclose(tutamak);
        hata = utf8(*yol) + " bu programın sürümüne uymuyor";
        return nullptr;
    }
    // The handle stays open: closing it could unmap the table being returned.
    return tablo;
}

} // namespace nurvela
