#pragma once
// The merge job without a window: whole documents joined in list order into one PDF.
// The merge mode's background thread and `nurvela-motor birlestir` both call it.

#include "pdf/belge.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace nurvela {

struct BirlestirmeGirdisi {
    std::filesystem::path pdf; // the PDF whose pages go in (a converted copy for other kinds)
    std::string ad;            // the file name the user chose, UTF-8 (extension or not): its bookmark's title
    // When set, opens the input in place of reading `pdf` whole, checking it as it
    // goes: what it throws stops the merge before anything is written.
    std::function<pdf::Belge()> ac = {};
};

struct BirlestirmeSonucu {
    int sayfa_sayisi = 0;       // pages in the written file
    int atlanan = 0;            // inputs that could not be opened or copied
    std::vector<std::string> atlananlar;   // their `ad`, in input order
};

// Called after every input, copied or skipped: (i + 1, T).
using BirlestirmeIlerlemesi = std::function<void(int yapilan, int toplam)>;

// Appends every page of every input, in order, to a new document and saves it
// plainly (no garbage collection, no compression) at `hedef`, replacing what
// stands there. Pages keep their annotations and form fields; when any input has
// bookmarks, each input gets one top-level bookmark titled by its `ad` without
// extension, with its own bookmarks below. An input that cannot be opened or
// copied is skipped silently (one whose own `ac` fails stops the merge instead).
// The file is written under a temporary name and moved into place, so a failed
// save never leaves a broken file at `hedef`.
// Throws when the save fails or when not a single page could be added (an empty
// document helps nobody).
BirlestirmeSonucu pdfleri_birlestir(const std::vector<BirlestirmeGirdisi>& girdiler,
                                    const std::filesystem::path& hedef,
                                    const BirlestirmeIlerlemesi& ilerleme = {});

} // namespace nurvela
