#pragma once
// Inside the page copy (kopya.cpp and its helpers): what a source's object numbers
// stand for, and the deep copy of objects from a source into the target.
//
// MuPDF's graft copies whatever an object reaches. An annotation reaches its page
// through /P, a link its target page, a widget every other widget of its field
// through /Parent and /Kids, and each page reaches the whole page tree through
// /Parent: grafting one annotation would pull the source's every page into the
// output as hidden objects. This copy knows the source's pages, page-tree nodes,
// annotations and field nodes by object number and never follows them blindly:
// a page becomes its copy in the target (or nothing, when it was not copied), a
// page-tree node or field node becomes nothing, and an annotation is copied only
// while its own page is being copied. Everything else is copied once per source,
// remembered by object number (fonts and images shared by pages are copied once).

#include "pdf/tutamak.hpp"

#include <cstdint>
#include <vector>

namespace nurvela::pdf::kopya {

enum class Tur : std::uint8_t {
    sade,   // anything else: copied once and remembered
    sayfa,  // a page object
    agac,   // the catalog or a node of the page tree
    not_,   // an annotation listed in a page's /Annots
    alan,   // a form field that is not itself a widget (copied by kopya_alan.cpp)
};

// One opened source, read once: its page tree walked in page order as MuPDF's own
// lookup counts it (which walks the tree for every page), its annotations and
// field nodes. Holds a reference to the document until dropped.
//
// MuPDF repairs a damaged source on its own when an object it loads is not where
// the cross-reference table says; the repair may find objects numbered past the
// table's old end. The table grows with the document (buyut), so such an object
// is copied like any other.
class KaynakTablosu {
public:
    explicit KaynakTablosu(pdf_document* kaynak);
    ~KaynakTablosu();
    KaynakTablosu(const KaynakTablosu&) = delete;
    KaynakTablosu& operator=(const KaynakTablosu&) = delete;

    pdf_document* belge() const noexcept { return belge_; }
    int sayfa_sayisi() const noexcept { return sayfa_sayisi_; }
    int uzunluk() const noexcept { return static_cast<int>(tur_.size()); }
    // Makes room for object numbers below `n`; false when memory ran out. Never
    // throws, so the copy can call it inside fz_try.
    bool buyut(int n) noexcept;
    Tur tur(int num) const noexcept { return num > 0 && num < uzunluk() ? tur_[num] : Tur::sade; }
    // The page index of a page object, or of the page an annotation sits on; -1 otherwise.
    int sayfa_no(int num) const noexcept { return num > 0 && num < uzunluk() ? sayfa_no_[num] : -1; }
    // Borrowed: the dictionary of page `sayfa`. MuPDF calls only (inside mu()).
    pdf_obj* sayfa_nesnesi(fz_context* c, int sayfa) const;

private:
    friend struct Kopyaci;
    void tur_yaz(int num, Tur t, int sayfa = -1);
    pdf_document* belge_ = nullptr;
    int sayfa_sayisi_ = 0;
    std::vector<Tur> tur_;
    std::vector<int> sayfa_no_;
    std::vector<int> sayfalar_; // page index -> object number

public:
    // Target object number of each source object copied so far (0: not yet).
    std::vector<int> kopyalar;
};

// The state one copy call works with. Plain data on purpose: the copy runs inside
// one fz_try, where nothing may allocate through C++ or need a destructor; every
// array is sized before the call.
struct Kopyaci {
    KaynakTablosu* tablo;     // its kopyalar grow with the source (buyut)
    pdf_document* hedef;
    const int* hedef_sayfalari; // source page index -> target page object number (0: not copied)
    int sayfa = -1;           // the page whose annotations may be copied now, -1: none
    // The annotations of that page copied so far: source -> target numbers.
    int* not_kaynak = nullptr;
    int* not_hedef = nullptr;
    int not_sayisi = 0;
    int not_kapasite = 0;

    Kopyaci(KaynakTablosu& t, pdf_document* h, const int* hs)
        : tablo(&t), hedef(h), hedef_sayfalari(hs) {}
};

// A new reference to the copy of `nesne` in the target, or nullptr when it stands
// for something left out (a page not copied, the page tree, a field node, an
// annotation of another page). Arrays keep their length (a left-out element
// becomes null); dictionaries drop the key. The structure tree is not carried,
// so /StructParent and /StructParents are dropped: no key points at nothing. Runs MuPDF calls only: call it inside
// mu(). Throws MuPDF errors.
pdf_obj* nesne_kopyala(fz_context* c, Kopyaci* k, pdf_obj* nesne);

// /StructParent or /StructParents: a key into the structure tree, which stays behind.
bool yapi_anahtari(fz_context* c, pdf_obj* anahtar);

// The annotation `ref` of the page k->sayfa, copied or found among the page's
// copies: its target number, 0 when it cannot be copied. The copy has no /P, and
// a widget's copy no /Parent: the caller sets both.
int not_kopyala(fz_context* c, Kopyaci* k, pdf_obj* ref);

} // namespace nurvela::pdf::kopya
