#pragma once
// Writing a PDF as compactly as qpdf can without changing what any page shows:
// objects packed into object streams behind a cross-reference stream, every
// stream that is not an image codec's (DCT, JPX, JBIG2, CCITT) decoded and
// deflated again at the strongest level, and what no reader draws left out
// (page thumbnails, also those inside XMP metadata, applications' private page
// data, resources a page never names). Like the repair, it runs in nurvela-onar with bounds, never in the
// program that asked: the streams it decodes come from untrusted sources.

namespace nurvela::pdf {

// Reads the PDF at `girdi` (a file MuPDF has just written, not encrypted) and
// writes the compact one to `cikti`. Throws std::runtime_error with qpdf's
// account when it cannot.
void qpdf_ile_sikilastir(const char* girdi, const char* cikti);

} // namespace nurvela::pdf
