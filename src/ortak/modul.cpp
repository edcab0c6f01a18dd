#include "ortak/modul.hpp"

#include "ortak/dosya.hpp"

#include <dlfcn.h>

#include <system_error>

namespace nurvela {

namespace fs = std::filesystem;

std::optional<fs::path> modul_dosyasi(const ModulYeri& yer)
{
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& yol : {ec ? fs::path() : program.parent_path() / yer.dosya_adi, fs::path(yer.derleme_yolu)}) {
        if (!yol.empty() && fs::is_regular_file(yol, ec))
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
    void* tutamak = dlopen(yol->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!tutamak) {
        hata = dlerror();
        return nullptr;
    }
    using Giris = const ModulBasligi* (*)();
    const auto giris_noktasi = reinterpret_cast<Giris>(dlsym(tutamak, giris));
    const ModulBasligi* tablo = giris_noktasi ? giris_noktasi() : nullptr;
    if (!tablo || tablo->surum != surum || tablo->boyut != boyut) {
        dlclose(tutamak);
        hata = utf8(*yol) + " bu programın sürümüne uymuyor";
        return nullptr;
    }
    return tablo;
}

} // namespace nurvela
