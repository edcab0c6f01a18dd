#pragma once
// Blank pages for the pool. A record of the pool names a page of a PDF file, so a
// blank page is the one page of a small PDF in the temporary folder, written once
// for each size and shared by every blank page of that size.

#include "organizer/sayfa_kaydi.hpp"

#include <filesystem>
#include <string>

namespace nurvela {

// The name a blank page shows where a page shows its file's name.
inline const std::string BOS_SAYFA_ADI = "Boş sayfa";

// A fresh record of a blank page of `en` x `boy` points, its file in `klasor`.
// Throws when the file cannot be written.
SayfaKaydi bos_sayfa_kaydi(const std::filesystem::path& klasor, double en, double boy);

} // namespace nurvela
