#pragma once
// The rectangles of every page of a document, read from the page dictionaries
// without loading a page: what a load and a bound of each page would give, for a
// thousand pages in milliseconds rather than a page load each.

#include "pdf/belge.hpp"

#include <vector>

namespace nurvela::pdf {

// One rectangle a page, in page order, as Belge::sinir gives it: the box a viewer
// shows (CropBox within MediaBox), /Rotate and /UserUnit applied. Throws
// PdfHatasi for a locked document or a page MuPDF cannot find.
std::vector<Dikdortgen> sayfa_sinirlari(const Belge& belge);

} // namespace nurvela::pdf
