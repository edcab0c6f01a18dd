#pragma once
// Opening the engine's sources and writing its targets, with failures turned into
// SikistirmaHatasi: MuPDF's own messages are technical and English.

#include "compress/hata.hpp"
#include "pdf/belge.hpp"
#include "pdf/kayit.hpp"

#include <filesystem>

namespace nurvela {

// A missing, damaged or password-protected source throws. A locked document must
// not go further: MuPDF would render its pages blank and copy them empty.
// With `bellekte`, a file of up to 512 MB is read into memory first (see
// Belge::bellekte_ac); a larger one is read from disk as usual.
pdf::Belge kaynak_ac(const std::filesystem::path& yol, bool bellekte = false);

// Saves with garbage collection 4 and deflate, through a temporary name.
void hedefe_kaydet(pdf::Belge& belge, const std::filesystem::path& hedef);

} // namespace nurvela
