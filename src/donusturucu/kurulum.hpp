#pragma once
// Setting the image libraries up, once per process. The window calls this at
// start-up (a failure puts it into its PDF-only state); the image conversion calls
// it before its first image, so a job that decodes no image never starts them:
// libvips' start loads its own modules (ImageMagick, poppler, OpenSlide, …), which
// took longer than merging a small PDF.

#include <atomic>

namespace nurvela {

// Loads the image module (resim_modulu.hpp) and starts libvips and libheif in it.
// Throws DonusumHatasi when the module cannot be loaded and std::runtime_error when
// libvips cannot start; later calls after a success do nothing.
void donusturucu_hazirla();

// Whether HEIC decoding (libheif with an HEVC decoder) could be set up.
inline std::atomic<bool> HEIC_AKTIF{false};

} // namespace nurvela
