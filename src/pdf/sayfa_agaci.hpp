#pragma once
// Checking a document's page tree without loading a page. MuPDF repairs a file
// cut short or a tree that lists itself without a word: the missing pages then
// come out blank or at a made-up size, and a looping tree can take a renderer
// down. Reading only the tree's dictionaries finds both before any work starts.

#include "pdf/belge.hpp"

#include <string>

namespace nurvela::pdf {

enum class SayfaKusuru {
    agac_yok,      // the catalog has no /Pages dictionary
    dongu,         // a /Pages node met a second time, or a page's /Parent chain that loops
    eksik,         // a /Count promises a page that the tree does not hold
    nesne_bozuk,   // the page object is missing or not a dictionary
    kutu_yok,      // no usable /MediaBox, neither its own nor inherited
    icerik_eksik,  // /Contents names an object that is not a stream
    okunamadi,     // MuPDF failed while reading the page's objects
};

// The first page that failed, with the layer's English account in what().
class SayfaAgaciHatasi : public PdfHatasi {
public:
    SayfaAgaciHatasi(SayfaKusuru kusur, int sayfa, const std::string& mesaj)
        : PdfHatasi(mesaj), kusur_(kusur), sayfa_(sayfa) {}

    SayfaKusuru kusur() const noexcept { return kusur_; }
    // 1-based; 0 when the fault is not at a page (agac_yok).
    int sayfa() const noexcept { return sayfa_; }

private:
    SayfaKusuru kusur_;
    int sayfa_;
};

// Walks the tree as MuPDF's page lookup reads it (a /Pages node stands for as
// many pages as its /Count says) and checks every page from 1 to sayfa_sayisi():
// a dictionary, a usable MediaBox (its own or inherited through /Parent), and
// contents, when it names any, that are streams. Only dictionaries are read,
// never a content stream: a thousand pages take milliseconds. Throws
// SayfaAgaciHatasi for the first page that fails; PdfHatasi for a locked document.
void sayfa_agacini_dogrula(const Belge& belge);

} // namespace nurvela::pdf
