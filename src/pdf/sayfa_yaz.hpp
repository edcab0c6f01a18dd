#pragma once
// Writing new pages, inside the layer: the empty, picture and text pages share it.

#include "pdf/belge.hpp"
#include "pdf/tutamak.hpp"

#include <string>

namespace nurvela::pdf {

// Inserts a page of `en` x `boy` points with `kaynaklar` as its resources (may be
// null) and `icerik` as its content stream before page `konum` (-1: at the end).
void icerikli_sayfa_ekle(Belge& belge, float en, float boy, pdf_obj* kaynaklar, const std::string& icerik,
                         int konum = -1);

// A number for a content stream: rounded to three decimals, written with a point
// whatever the locale and without trailing zeros ("50", "11.172", "595.3").
std::string icerik_sayisi(double deger);

} // namespace nurvela::pdf
