#pragma once
// What the pages of a document weigh when they are written into documents of
// their own: each page reaches a set of objects (its dictionary, contents,
// resources, fonts, images, annotations), and each object takes a number of
// bytes when saved with deflate. A range of pages weighs the sum over the union
// of their sets: a font or an image that every page uses counts once per range,
// not once per page. The splitter cuts by this, without writing anything.

#include "pdf/belge.hpp"

#include <cstdint>
#include <vector>

namespace nurvela::pdf {

struct SayfaAgirliklari {
    std::vector<std::vector<int>> nesneler;   // per page: the objects it reaches, itself first
    std::vector<std::uint64_t> boy;           // per object number: its bytes as written; 0 unless reached
};

// The walk leaves a page's /Parent and stops at other pages and page tree nodes
// (a link to another page is not a copy of it), as copying pages does. A stream's
// bytes are its stored length when it is filtered, else its deflated length.
// Objects that cannot be read weigh nothing.
SayfaAgirliklari sayfa_agirliklari(const Belge& belge);

// The bytes a part adds beyond its objects: catalog, page tree, information,
// cross-reference table and trailer, and one page tree entry a page.
std::uint64_t parca_ek_yuku(int sayfa);

} // namespace nurvela::pdf
