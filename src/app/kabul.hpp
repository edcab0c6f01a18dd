#pragma once
// What the edit and merge modes accept, as the drop routing and the dialogs ask
// it: the converter's tables, or only PDF in the PDF-only state.

#include "donusturucu/uzantilar.hpp"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace nurvela {

class Kabuk;

// Whether the converter could be set up (DONUSTURUCU_HATASI is empty).
bool donusturucu_var();

// The accepted kinds of this run (uzanti_tablolari for donusturucu_var()).
const UzantiTablolari& kabul_tablolari();

// Whether the lower-cased path ends with one of the accepted extensions.
bool desteklenen_dosya_mi(const std::filesystem::path& yol);

// Whether the lower-cased path ends with `uzanti` (".pdf").
bool uzantisi_mi(const std::filesystem::path& yol, const char* uzanti);

// The "Evrak Ekle" dialog of the edit and merge modes: several files, the accepted
// kinds or every file, starting in the last folder, which the first chosen file
// then becomes. Empty when cancelled. UI thread.
std::vector<std::filesystem::path> evrak_sec(Kabuk& kabuk);

// The save dialog of a merged PDF: one filter "PDF Dosyası", ".pdf" added to a
// name typed without an extension, starting in the last folder, which the chosen
// file's folder then becomes. Empty when cancelled. UI thread.
std::optional<std::filesystem::path> pdf_kayit_yeri_sec(Kabuk& kabuk, const QString& baslik,
                                                       const QString& onerilen_ad);

} // namespace nurvela
