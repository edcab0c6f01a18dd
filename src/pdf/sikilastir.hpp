#pragma once
// The last step of a compressing save: the file MuPDF has written is rewritten
// by qpdf as compactly as it can be (qpdf_sikilastir.hpp), in the bounded child
// process nurvela-onar. MuPDF 1.21 writes neither object streams nor
// cross-reference streams, and deflates at its default level.

#include <filesystem>

namespace nurvela::pdf {

// Replaces the PDF at `dosya` by its compact rewrite when that reads back with
// the same pages and is smaller. Returns whether it did. Anything that goes wrong
// on the way (no child program, qpdf refusing the file, time or memory running
// out, a rewrite that reads back otherwise) leaves `dosya` as it was: the step
// only ever makes a good file smaller.
bool sikilastir(const std::filesystem::path& dosya);

} // namespace nurvela::pdf
