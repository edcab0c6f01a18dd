#pragma once
// qpdf's repair of a PDF held in memory: qpdf reads the bytes with its recovery on
// (a cross-reference table rebuilt from the objects it finds, a page tree put
// right) and writes the document out again, without object streams, so that
// MuPDF finds every object by the plain table. The one place the program calls
// libqpdf; it runs in the repair's own process (nurvela-onar), never in the
// program that asked, because a hostile file can keep qpdf busy or make it take
// memory without bound.

#include <string>
#include <string_view>

namespace nurvela::pdf {

// The repaired bytes. Throws std::runtime_error with qpdf's account when qpdf
// cannot make a PDF of them (no catalog, no objects at all).
std::string qpdf_ile_onar(std::string_view veri);

} // namespace nurvela::pdf
