#pragma once
// Whether a target is its own source. A compressed or fitted result written over
// its source would replace the only copy of the text with page images, so the
// engine functions that rewrite content refuse such a target before they read
// anything.

#include <filesystem>

namespace nurvela {

// True when `a` and `b` name one file: the same file on disk when both exist (a
// link, "./x.pdf" beside "x.pdf"), otherwise names that Windows takes for one
// file ("Şubat.pdf" and "ŞUBAT.PDF").
bool ayni_dosya(const std::filesystem::path& a, const std::filesystem::path& b);

// Throws SikistirmaHatasi "Hedef, kaynak dosyanın kendisi olamaz: <name>" when
// `hedef` is `kaynak`.
void hedef_kaynak_olmasin(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

} // namespace nurvela
