#pragma once
// Inside the image module: an image file decoded frame by frame, each frame made
// into the JPEG of one page (kare.hpp). libvips reads every format it knows; HEIC
// goes through libheif.

#include "donusturucu/resim_modulu.hpp"

#include <filesystem>

namespace nurvela {

// Throws DonusumHatasi "Resim açılamadı: …" for a file that does not open and
// "Resim okunamadı (dosya bozuk olabilir)." (the library's account nested as the
// cause) for one that fails while its frames are decoded.
void resim_kareleri(const std::filesystem::path& kaynak, bool heic, const KareAlici& al);

// The same frames as grey pixels (kare.hpp's gri_kare), with the same failures.
void gri_resim_kareleri(const std::filesystem::path& kaynak, bool heic, const GriKareAlici& al);

} // namespace nurvela
