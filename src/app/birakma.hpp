#pragma once
// Drop routing: which of the dropped paths the active mode takes, and the
// warning when it takes none. Pure, so every row of the table is testable alone.

#include "app/mod.hpp"

#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

namespace nurvela {

struct BirakmaKarari {
    std::vector<std::filesystem::path> alinanlar;   // in drop order; payroll: the first folder only
    QString uyari;                                   // toast text when nothing was taken
};

// `desteklenen` answers for the edit and merge modes (desteklenen_dosya_mi).
BirakmaKarari birakma_karari(Mod mod, const std::vector<std::filesystem::path>& yollar,
                             const std::function<bool(const std::filesystem::path&)>& desteklenen);

} // namespace nurvela
