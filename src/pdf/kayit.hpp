#pragma once
// Saving a document. The file is written under a temporary name beside the
// target and moved into place only when MuPDF has finished writing it.

#include "pdf/belge.hpp"

#include <filesystem>

namespace nurvela::pdf {

struct KayitAyari {
    int cop_toplama = 0;      // garbage collection level 0..4 (only 4 merges duplicate streams)
    bool sikistir = false;    // deflate streams that are not compressed yet
    bool resimleri_sikistir = false;
    bool fontlari_sikistir = false;
    bool temizle = false;     // clean content streams

    static KayitAyari duz() { return {}; }
    static KayitAyari sikistirilmis(int cop) { return {cop, true, false, false, false}; }
};

void kaydet(Belge& belge, const std::filesystem::path& hedef, const KayitAyari& ayar = {});

} // namespace nurvela::pdf
