#pragma once
// The compression engine: plain functions without state that read a PDF, write
// their result to disk and return sizes or paths. The compress mode, the payroll
// job and nurvela-motor call them from their own threads. Their own failures are
// SikistirmaHatasi with a short Turkish message. Every document the
// engine opens is closed before the call returns, also when it fails.

#include "compress/hata.hpp"
#include "compress/sikistirma_modu.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

// A file's size in mebibytes (bytes / 1048576). A missing file throws.
double _mb(const std::filesystem::path& yol);

// Every page becomes one JPEG image of the page at `dpi`, or at its images' own
// resolution when the page is made of images alone and they are coarser; nothing
// else is kept.
void sikistir_rasterize(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                        int dpi = 150, int kalite = 70);

// Keeps the document and re-encodes its images as JPEG (longest side at most
// `max_px`) wherever that makes them smaller and the page still looks the same.
void sikistir_metin_koru(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                         int kalite = 70, int max_px = 1600);

struct BoyutCifti {
    double once = 0;  // MB of the source
    double sonra = 0; // MB of the file now at the target
};

// Compresses as the mode's row of SIKISTIRMA_MODLARI says. The target is never
// larger than the source: when compressing does not help it is a copy. "maks"
// promises the smallest file: it rasterizes, and keeps the text-kept result
// instead when that came out smaller (a scan's images re-encoded at 1600 pixels
// are smaller than its pages drawn at 150 dpi). Results are written under trial
// names and only the one kept takes the target's place.
BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          SikistirmaModu mod = SikistirmaModu::dengeli);
// By name: "maks" and "guclu" rasterize, any other name keeps the text.
BoyutCifti sikistir_dosya(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                          std::string_view mod);

struct SigdirmaSonucu {
    double once = 0;
    double sonra = 0;
    bool sigdi = false; // sonra <= the target size
};

// Climbs the four rungs (text kept at quality 75, then rasterizing ever harder),
// each from the source, until a result fits `hedef_mb`. The target holds the
// smallest result, at worst a copy of the source.
SigdirmaSonucu hedefe_sigdir(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                             double hedef_mb);

// Cuts `kaynak` into page ranges of at most `limit_mb` each, as few as the limit
// allows (ranges are cut by what their pages weigh once written, shared fonts and
// images once per part), named "{stem}_1.pdf", "{stem}_2.pdf", … beside it, and
// deletes `kaynak`. A single page above the limit is a part of its own. A split
// that fails partway leaves no part behind and the source whole. Every part carries the mark
// /NurvelaParca (the stem) in its document information; the parts of an earlier
// split, known by that mark, are deleted unless spared, and no other file is. A
// part name that is in `koru` (compared without case), or that a file still
// holds, is passed over for the next free number, so the returned paths are the
// real ones. Returns nothing, and changes nothing, when the file has one page, is
// within the limit already, or fits in one part.
std::optional<std::vector<std::filesystem::path>> pdf_parcala(const std::filesystem::path& kaynak, double limit_mb,
                                                              const std::vector<std::string>& koru = {});

} // namespace nurvela
