#pragma once
// The text pages' font code (the fontconfig search for a font with Turkish letters
// and HarfBuzz's subsetter) lives in a module of its own, loaded with the first
// text file: a job that writes no text page never loads fontconfig or
// libharfbuzz-subset. As with the image module (resim_modulu.hpp), the module holds
// no MuPDF; what crosses is a path and a font's bytes.
//
// Where modules are not used (Windows), the same table is linked in and called
// directly.

#include "ortak/modul.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

// Raised whenever the table below changes.
inline constexpr std::uint32_t METIN_MODULU_SURUMU = 2;

struct MetinModulu {
    ModulBasligi baslik;
    // As metin_yazi_tipi (metin.hpp).
    std::optional<std::filesystem::path> (*yazi_tipi)();
    // As yazi_tipi_alt_kumesi (alt_kume.hpp).
    std::string (*alt_kume)(const std::filesystem::path& yol, std::u32string_view karakterler);
    // As glif_alt_kumesi (alt_kume.hpp).
    std::string (*glif_alt_kume)(std::string_view font, const std::vector<unsigned>& glifler);
};

// The module, loaded on the first call (from any thread) and kept for the life of
// the process. Throws DonusumHatasi "Metin desteği yüklenemedi: <reason>" on every
// call when it could not be loaded.
const MetinModulu& metin_modulu();

// Whether the module is where metin_modulu() looks, without loading it: throws the
// same DonusumHatasi when no copy is there. Linked in, it is always there.
void metin_modulu_var_mi();

} // namespace nurvela

// The module's one entry point: the table's header.
extern "C" const nurvela::ModulBasligi* nurvela_metin_modulu();
