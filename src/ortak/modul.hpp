#pragma once
// This program's modules: shared libraries of its own, loaded on first use, so
// that a job that needs none of their libraries never loads them. A module is
// looked for beside the running program, then, for a program in a bin folder, in
// the installed layout's module folder (../lib/<triplet>/nurvela), then where the
// build put it, but only by a program that runs from inside that build tree: a
// copy elsewhere never reaches into a build folder, and a build made for
// installing holds no build path at all. Nothing from outside (an environment
// variable, the working folder) chooses the code that runs, and the first copy
// that exists decides: a broken copy beside the program is reported, not passed
// over for another.
//
// A module hands out one table of functions through one exported entry point;
// every table starts with a ModulBasligi, so a copy built from other sources is
// refused before anything in it is called.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nurvela {

struct ModulBasligi {
    std::uint32_t surum; // raised whenever the table changes
    std::uint32_t boyut; // sizeof the whole table
};

struct ModulYeri {
    const char* dosya_adi;    // "libnurvela_resim.so"
    const char* derleme_yolu; // where the build made it; nullptr in a build for installing
    const char* derleme_agaci; // the build tree that made it; nullptr likewise
};

// Where a program whose real path is `program` looks, in order.
std::vector<std::filesystem::path> modul_adaylari(const ModulYeri& yer, const std::filesystem::path& program);

// The copy that would be loaded, without loading it; nothing when there is none.
std::optional<std::filesystem::path> modul_dosyasi(const ModulYeri& yer);

// "<file name> bulunamadı": the reason given when modul_dosyasi finds nothing.
std::string modul_bulunamadi(const ModulYeri& yer);

// Loads the module and returns the table its entry point `giris` gives, checked
// against `surum` and `boyut`; nullptr, with the reason in `hata`, when there is
// no copy, it cannot be loaded, or it does not match. A loaded module is never
// unloaded.
const ModulBasligi* modul_yukle(const ModulYeri& yer, const char* giris, std::uint32_t surum,
                                std::uint32_t boyut, std::string& hata);

// The same for a table type `Tablo` whose first member is its ModulBasligi.
template <class Tablo>
struct YukluModul {
    const Tablo* tablo = nullptr;
    std::string hata; // why `tablo` is null
};

template <class Tablo>
YukluModul<Tablo> modul_tablosu(const ModulYeri& yer, const char* giris, std::uint32_t surum)
{
    YukluModul<Tablo> y;
    y.tablo = reinterpret_cast<const Tablo*>(modul_yukle(yer, giris, surum, sizeof(Tablo), y.hata));
    return y;
}

} // namespace nurvela
