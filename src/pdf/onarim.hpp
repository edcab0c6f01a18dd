#pragma once
// Opening what MuPDF cannot: a PDF that MuPDF refuses, or whose page tree the
// validation finds damaged, is repaired by qpdf (qpdf_onar.hpp) and the repaired
// bytes are opened from memory; the file itself is never written. The repair
// runs as a child process, nurvela-onar, with bounds on its time and memory (a
// hostile file must not hang a job or exhaust the machine); a file MuPDF opens
// never meets it.

#include "pdf/belge.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace nurvela::pdf {

// Opens `yol` as every job reads a source: MuPDF first (from memory with
// `bellekte`, see Belge::bellekte_ac), its page tree checked (sayfa_agaci.hpp).
// When MuPDF cannot open it or the check refuses it, qpdf repairs a copy; the
// repaired document, checked again, comes back with onarilarak_acildi() set.
// When the repair does not help, MuPDF's or the check's own failure is thrown.
// A locked document comes back unchecked (its pages cannot be read). A system
// short of files or memory (SistemKaynagiHatasi) is thrown at once.
Belge dogrulayarak_ac(const std::filesystem::path& yol, bool bellekte = false);

// qpdf's repair of the file at `yol` in its own process, opened from memory
// (unchecked). Throws PdfHatasi when qpdf could not repair it, ran out of time or
// memory, or nurvela-onar is not there.
Belge onararak_ac(const std::filesystem::path& yol);

// Called (on the opening thread) every time a file is opened through the repair,
// so the program can tell its user; process-wide, empty by default.
using OnarimBildirimi = std::function<void(const std::filesystem::path& yol)>;
void onarim_bildirimini_ayarla(OnarimBildirimi bildirim);

// Where nurvela-onar is: beside the running program, else where the build put it
// (onarim_posix.cpp, onarim_windows.cpp). Empty when neither exists.
std::filesystem::path onarici_yolu();

} // namespace nurvela::pdf
