#pragma once
// Collecting a payroll folder's documents: the listing and the job walk the same way.

#include <filesystem>
#include <optional>
#include <vector>

namespace nurvela {

// Every accepted document under `kok`, top-down: a folder's own files (in
// code-point order of their names) before its subfolders (in the order the file
// system lists them). Left out: folders whose path contains "Maas_Birlestirilen"
// or "Maas_Hazir" (the program's own outputs), `haric_klasor` and what lies below
// it, files whose name begins with "TOPLU_", folders that cannot be read, and
// links to folders, which are not followed. Touches no widget.
std::vector<std::filesystem::path> _maas_dosya_topla(const std::filesystem::path& kok,
                                                     const std::optional<std::filesystem::path>& haric_klasor = {});

// The absolute, normalised form of a folder, without a closing separator: how the
// walk and the job compare folders.
std::filesystem::path mutlak_klasor(const std::filesystem::path& yol);

// Whether `yol` is `ust` or lies below it (both as mutlak_klasor gives them).
bool altinda_mi(const std::filesystem::path& yol, const std::filesystem::path& ust);

} // namespace nurvela
