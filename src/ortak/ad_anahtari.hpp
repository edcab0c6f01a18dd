#pragma once
// File names compared as Windows compares them. NTFS takes two names for one
// file when they are equal after each UTF-16 unit went through its upper-case
// table: the simple Unicode mapping, one unit to one unit, with no regard for
// language. So "ŞUBAT.pdf" and "şubat.pdf" are one file, "ı" meets "I", but "İ"
// stays itself and never meets "i"; a letter outside the Basic Multilingual Plane
// is two surrogate units and keeps its case.
//
// Used wherever the program decides whether two paths are one file on disk. It
// is not lower-casing for display or for keys a person reads.

#include <filesystem>
#include <string>

namespace nurvela {

// One UTF-16 unit through the simple upper-case mapping (Unicode 15.0).
char16_t buyuk_harf_birimi(char16_t birim);

// The key two paths share exactly when Windows takes them for one file: the path
// lexically normalised, in UTF-16, every unit upper-cased. On POSIX systems a
// name that is not UTF-8 has its ill-formed bytes read as U+FFFD, so two such
// names may share a key: the callers then only pick another name or spare a file.
std::u16string ad_anahtari(const std::filesystem::path& yol);

} // namespace nurvela
