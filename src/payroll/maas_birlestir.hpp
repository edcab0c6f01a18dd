#pragma once
// The merged file of one payroll group: every page of its documents, in the
// order given, saved with duplicate removal and deflate. It is kept in the
// temporary folder as the source of every later compression of the group.

#include "payroll/maas_kurallari.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nurvela {

// Appends every document in order; one that cannot be opened or copied adds
// nothing (no half of it stays) and is reported with its name to `basarisiz`.
// Throws "hiçbir sayfa eklenemedi" when no page was added, or when saving fails.
void grubu_birlestir(const std::vector<MaasBelgesi>& belgeler, const std::filesystem::path& hedef,
                     const std::function<void(const std::string& ad)>& basarisiz);

} // namespace nurvela
