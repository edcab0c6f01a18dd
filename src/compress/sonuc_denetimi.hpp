#pragma once
// A result is only a result when it reads back whole. MuPDF repairs some damaged
// sources (looping cross-reference sections, broken object streams) into a
// document it then saves with fewer pages, none, or no catalog at all, and says
// nothing. Such a file is a failed method, never a success: the one-call
// compressor falls back to the source's copy, the fitting ladder skips the rung.

#include "compress/hata.hpp"

#include <filesystem>

namespace nurvela {

class BozukSonucHatasi : public SikistirmaHatasi {
public:
    using SikistirmaHatasi::SikistirmaHatasi;
};

// Unless the file just written at `hedef` opens without repair, has a catalog and
// holds `sayfa` pages (the source's count): removes it and throws
// BozukSonucHatasi "Sonuç dosyası bozuk çıktı: <name>".
void sonucu_denetle(const std::filesystem::path& hedef, int sayfa);

} // namespace nurvela
