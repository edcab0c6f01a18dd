#pragma once
// Starting libvips, once for the process: the converter and the compression
// engine both call this before their first image.

namespace nurvela {

// Safe from any thread, any number of times; after a success it does nothing.
// Throws std::runtime_error with libvips' reason when it cannot start (and tries
// again on the next call).
void vips_hazirla();

} // namespace nurvela
