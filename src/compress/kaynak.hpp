#pragma once
// Opening the engine's sources and writing its targets, with failures turned into
// SikistirmaHatasi: MuPDF's own messages are technical and English.

#include "compress/hata.hpp"
#include "pdf/belge.hpp"
#include "pdf/kayit.hpp"

#include <filesystem>

namespace nurvela {

// The conversion front door's verdict on a source, before anything is written:
// a missing, damaged, page-less or password-protected file throws its message
// with the file's name in parentheses at the end. One verdict per file,
// whichever engine function meets it first.
void kaynak_dogrula(const std::filesystem::path& yol);

// Validates (kaynak_dogrula), then opens. A locked document must not go
// further: MuPDF would render its pages blank and copy them empty.
// With `bellekte`, a file of up to 512 MB is read into memory first (see
// Belge::bellekte_ac); a larger one is read from disk as usual.
pdf::Belge kaynak_ac(const std::filesystem::path& yol, bool bellekte = false);

// Saves with garbage collection 4 and deflate, through a temporary name. A
// failure names the target and why it could not be written; when the target's
// folder takes files, the document's own source could not be read, and the
// message says so and names that file.
void hedefe_kaydet(pdf::Belge& belge, const std::filesystem::path& hedef);

// Copies the source over the target (kopyala), with the failure worded as above.
void hedefe_kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

} // namespace nurvela
