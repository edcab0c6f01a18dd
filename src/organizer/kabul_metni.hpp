#pragma once
// The list of accepted files that the empty pool shows: one line per kind that
// has extensions, "  <kind padded to 7>· <extensions without dots>".

#include "donusturucu/uzantilar.hpp"

#include <QString>

namespace nurvela {

QString desteklenen_dosya_metni(const UzantiTablolari& tablolar);
// For this run's tables (only the PDF line without a converter).
QString desteklenen_dosya_metni();

} // namespace nurvela
