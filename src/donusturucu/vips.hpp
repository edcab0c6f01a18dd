#pragma once
// Starting libvips, once for the process: the converter and the compression
// engine both call this before their first image.

namespace nurvela {

// Safe from any thread, any number of times; after a success it does nothing.
// Throws std::runtime_error with libvips' reason when it cannot start (and tries
// again on the next call). libvips starts with its built-in formats only (JPEG,
// PNG, TIFF, GIF, WebP, ...): loading its format modules and the libraries behind
// them costs most of its start-up, and encoding pixels never needs them.
void vips_hazirla();

// Loads libvips' format modules (BMP through ImageMagick, and the rest libvips
// would load by itself), once for the process (starting libvips first); call it
// before opening an image file whose format libvips has to recognise. A module
// that does not load is left out, as libvips itself does.
void vips_bicim_modullerini_yukle();

} // namespace nurvela
