#pragma once
// Saving a document. The file is written under a temporary name beside the
// target and moved into place only when MuPDF has finished writing it.
//
// A document that was opened encrypted (with the empty password: an owner
// password only) is written decrypted. MuPDF 1.21 keeps an encryption only
// in easy cases: with duplicate removal, object streams in the source, or
// bytes before its header, it writes a stale /Encrypt or streams encrypted
// under a key nothing can find, and the pages come out blank.

#include "pdf/belge.hpp"

#include <filesystem>

namespace nurvela::pdf {

struct KayitAyari {
    // Garbage collection level 0..4: 1 drops unused objects, 2 also renumbers,
    // 3 also merges equal objects, 4 equal streams too (tekrar.hpp).
    int cop_toplama = 0;
    bool sikistir = false;    // deflate streams that are not compressed yet
    bool resimleri_sikistir = false;
    bool fontlari_sikistir = false;
    bool temizle = false;     // clean content streams

    static KayitAyari duz() { return {}; }
    static KayitAyari sikistirilmis(int cop) { return {cop, true, false, false, false}; }
};

// From level 3 on, equal objects are merged before the save (tekrar.hpp), pages
// never: a page without /Type (MuPDF reads it, strict readers do not) gets
// /Type /Page first, which is also how the merging knows it for a page.
void kaydet(Belge& belge, const std::filesystem::path& hedef, const KayitAyari& ayar = {});

// How a file just written reads back: its page count when it opens without a
// password and without repair and has a catalog; -1 otherwise. MuPDF repairs
// some damaged sources into fewer pages, or none, and saves that without a word.
int geri_okunan_sayfa_sayisi(const std::filesystem::path& yol);

} // namespace nurvela::pdf
