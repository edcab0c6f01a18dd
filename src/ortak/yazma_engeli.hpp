#pragma once
// Why a file cannot be written at a place, in words for the user. The C library
// and std::filesystem word a failed write in English and name the temporary file
// the write went through; looking at the place itself tells the user's folder
// and the user's name.

#include <filesystem>
#include <string>

namespace nurvela {

// What keeps a new file from being written at `hedef`: its folder is missing or
// not a folder, `hedef` is a folder, or the folder takes no new file. Empty when
// nothing stands in the way, so the failure came from elsewhere (reading the
// source, a full disk). Writes and removes a probe file of its own.
std::string yazma_engeli(const std::filesystem::path& hedef);

// "Dosya yazılamadı: <name of hedef> (<engel>)." or, with no engel found,
// "Dosya yazılamadı: <name of hedef>."
std::string yazma_hatasi_metni(const std::filesystem::path& hedef, const std::string& engel);

} // namespace nurvela
