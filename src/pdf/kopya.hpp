#pragma once
// Copying pages between documents: every job that puts pages of one PDF into
// another goes through SayfaAktarici. MuPDF's graft map remembers which objects of
// one source were already copied (fonts and images shared by pages are copied
// once), and a map serves exactly one source: SayfaAktarici keeps one per source.
// A copied page keeps its content, resources, boxes and /Rotate; annotations,
// form fields and bookmarks stay behind.

#include "pdf/belge.hpp"

#include <map>

namespace nurvela::pdf {

class SayfaAktarici {
public:
    explicit SayfaAktarici(Belge& hedef) : hedef_(hedef) {}

    // Appends page `sayfa` of `kaynak` to the target (or inserts it before
    // `konum`). The copy keeps the page's /Rotate and inherited boxes.
    void aktar(const Belge& kaynak, int sayfa, int konum = -1);

    // Appends pages [ilk, son) of `kaynak`; son < 0 means to the end.
    void aralik_aktar(const Belge& kaynak, int ilk = 0, int son = -1);

private:
    Belge& hedef_;
    std::map<pdf_document*, Opak<pdf_graft_map>> haritalar_;
};

// One-shot form: appends pages [ilk, son) of `kaynak` to `hedef`.
void sayfalari_kopyala(Belge& hedef, const Belge& kaynak, int ilk = 0, int son = -1);

} // namespace nurvela::pdf
