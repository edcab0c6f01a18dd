#pragma once
// Merging objects of equal content before a save, in time linear in the number
// of objects. MuPDF's own duplicate removal (garbage collection 3 and 4) compares
// every object with every later one: a 10,000-page document did not finish in
// ten minutes. Here each object is reduced to a canonical byte form, hashed, and
// compared only with the objects of its hash; streams are compared by their
// dictionaries and lengths first, and their bytes are read only when another
// stream matches on both. Merging can make more objects equal (two fonts whose
// font files were merged), so rounds follow until one merges nothing.
//
// Pages, page tree nodes, the catalog, the document information, annotations
// and cross-reference or object streams are never merged: each of them is one
// thing in its place, however alike two of them look (two blank pages are two
// pages).
//
// References to a merged object are made to point at the one kept; the objects
// left unreferenced go with the save's garbage collection.

#include "pdf/belge.hpp"

namespace nurvela::pdf {

// Returns how many objects were merged into another. With `akislar` false,
// streams are left as they are (MuPDF's level 3).
int tekrarlari_birlestir(Belge& belge, bool akislar = true);

} // namespace nurvela::pdf
