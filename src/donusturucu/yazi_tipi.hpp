#pragma once
// Finding the text pages' font, inside the text module (metin_modulu.hpp); the
// programs ask through metin_yazi_tipi (metin.hpp).

#include <filesystem>
#include <optional>

namespace nurvela {

// As metin_yazi_tipi: "arial.ttf" in the Windows fonts folder on Windows;
// elsewhere Liberation Sans, then DejaVu Sans, through fontconfig.
std::optional<std::filesystem::path> yazi_tipi_bul();

} // namespace nurvela
