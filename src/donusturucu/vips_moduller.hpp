#pragma once
// libvips' format modules (poppler, ImageMagick, libheif, libjxl, openslide and
// the libraries behind them) cost most of its start-up, and encoding pixels never
// needs them. Where libvips loads them from a folder (Linux), it starts without
// them and they come in only where a file's format is to be recognised; elsewhere
// libvips keeps doing what it does by itself.

namespace nurvela {

// Before libvips starts: keeps it from loading its modules, where that can be done.
void vips_modullerini_ertele();

// Loads the modules libvips would have loaded at start; a module that does not
// load is left out, as libvips itself does. Called once, after libvips started.
void vips_modullerini_yukle();

} // namespace nurvela
