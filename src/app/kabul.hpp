#pragma once
// What the edit and merge modes accept, as the drop routing and the dialogs ask it.

#include <QString>

#include <filesystem>

namespace nurvela {

// Whether the converter could be set up (DONUSTURUCU_HATASI is empty).
bool donusturucu_var();

// Whether the lower-cased path ends with one of the accepted extensions. Only
// ".pdf" until the converter's tables are wired in here.
bool desteklenen_dosya_mi(const std::filesystem::path& yol);

// Whether the lower-cased path ends with `uzanti` (".pdf").
bool uzantisi_mi(const std::filesystem::path& yol, const char* uzanti);

} // namespace nurvela
