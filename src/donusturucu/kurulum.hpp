#pragma once
// Setting the image libraries up, once per process. The window calls this at
// start-up (a failure puts it into its PDF-only state); every Donusturucu calls
// it too, so the command-line programs and the tests need nothing more.

#include <atomic>

namespace nurvela {

// Starts libvips (vips.hpp) and libheif. Throws when libvips cannot start; later
// calls after a success do nothing.
void donusturucu_hazirla();

// Whether HEIC decoding (libheif with an HEVC decoder) could be set up.
inline std::atomic<bool> HEIC_AKTIF{false};

} // namespace nurvela
