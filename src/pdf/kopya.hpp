#pragma once
// Copying pages between documents: every job that puts pages of one PDF into
// another (merging, splitting, the payroll merge, the organizer's saves) goes
// through SayfaKopyalayici, so a page keeps what it carries wherever it goes.
//
// A copied page keeps its content, resources, boxes and /Rotate, and its
// annotations: markup (highlights, notes, ink, stamps, free text), links to web
// addresses, file attachments, form widgets with their appearances. A link to a
// page of the same source points at that page's copy when the page is copied too
// (before or after the link's own page) and is dropped when it is not. Nothing on
// a copied page pulls a page that was not copied into the output.
//
// Form fields of all sources end up in one /AcroForm of the output, with the
// sources' default resources. A field whose name is taken in the output already
// (the same document merged twice, the same page saved twice, two forms with a
// field "ad") is renamed "ad_2", "ad_3", …: filling one never fills the other.
//
// Bookmarks: see YerImleri.
//
// Use: one SayfaKopyalayici per output document; copy pages with belge_kopyala
// (whole documents or page ranges) or sayfa_kopyala (page by page, from any
// source in any order); call bitir() once after the last page; then save.
//
//     pdf::Belge cikti = pdf::Belge::yeni();
//     pdf::SayfaKopyalayici k(cikti);
//     for (const Kayit& r : havuz) {
//         const pdf::Belge kaynak = pdf::Belge::ac(r.path);
//         k.sayfa_kopyala(kaynak, utf8(r.path), r.page_index, r.rotation);
//     }
//     k.bitir();
//     pdf::kaydet(cikti, hedef);

#include "pdf/belge.hpp"

#include <memory>
#include <string>

namespace nurvela::pdf {

enum class YerImleri {
    yok,          // no bookmarks (the organizer's saves: pages are reordered freely)
    kaynaktaki,   // each source's own bookmarks of the copied pages (a split part)
    belge_basina, // a merge: when any source has bookmarks, one top-level bookmark
                  // per source, named by belge_kopyala's `ad` and pointing at its
                  // first page, with that source's own bookmarks below it
};

class SayfaKopyalayici {
public:
    explicit SayfaKopyalayici(Belge& hedef, YerImleri yer_imleri = YerImleri::yok);
    ~SayfaKopyalayici();
    SayfaKopyalayici(const SayfaKopyalayici&) = delete;
    SayfaKopyalayici& operator=(const SayfaKopyalayici&) = delete;

    // Appends pages [ilk, son) of `kaynak` (son < 0: to the end) as one source of
    // its own: copying the same document twice gives independent copies. `ad` is
    // the title of its bookmark in YerImleri::belge_basina (a file name without
    // extension). Reads the source's bookmarks while it is open; `kaynak` may be
    // closed as soon as this returns. A failure adds nothing: the pages copied so
    // far are taken out again before the exception leaves.
    void belge_kopyala(const Belge& kaynak, const std::string& ad = {}, int ilk = 0, int son = -1);

    // Appends page `sayfa` of `kaynak`, turned `ek_dondurme` degrees clockwise on
    // top of its own /Rotate (annotations turn with it). `kimlik` names the source
    // file (its path): links between pages of one file are remapped even when every
    // page comes from a separate opening of it. Fonts and images are shared with
    // earlier pages while the same opening is passed; the copier holds on to that
    // opening until a page of another opening of the same kimlik or bitir().
    // Copying a page a second time gives its form fields independent copies.
    void sayfa_kopyala(const Belge& kaynak, const std::string& kimlik, int sayfa, int ek_dondurme = 0);

    // Completes the output: links whose target page came later, the /AcroForm,
    // the bookmarks; lets go of every source. Call once, after the last page and
    // before saving; nothing may be copied afterwards.
    void bitir();

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// One-shot form for whole-document jobs (a split part, the payroll merge): appends
// pages [ilk, son) of `kaynak` to `hedef` with what they carry and their own
// bookmarks, merging fields and bookmarks with those `hedef` already has.
void sayfalari_kopyala(Belge& hedef, const Belge& kaynak, int ilk = 0, int son = -1);

} // namespace nurvela::pdf
