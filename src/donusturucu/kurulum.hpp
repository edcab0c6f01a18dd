#pragma once
// Setting the image libraries up, once per process. The image conversion calls
// it before its first image, so a job that decodes no image never starts them:
// libvips' start loads its own modules (ImageMagick, poppler, OpenSlide, …), which
// took longer than merging a small PDF.

#include <atomic>
#include <string>

namespace nurvela {

// Loads the image module (resim_modulu.hpp) and starts libvips and libheif in it.
// Throws DonusumHatasi when the module cannot be loaded and std::runtime_error when
// libvips cannot start; later calls after a success do nothing.
void donusturucu_hazirla();

// The window's check at start-up: empty when the converter can be used, else the
// failure as "<type>: <message>" (the window then runs in its PDF-only state).
// The image and text modules are looked for, not loaded: their libraries load
// with the first image or text file, so the window opens without them; a module
// that is there but cannot load fails each of its jobs with its own message.
std::string donusturucu_denetle();

// Whether HEIC decoding (libheif with an HEVC decoder) could be set up.
inline std::atomic<bool> HEIC_AKTIF{false};

} // namespace nurvela
