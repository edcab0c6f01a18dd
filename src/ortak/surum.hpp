#pragma once
// The program's version and where its source is, both set once in the top
// CMakeLists; shown by `nurvela-motor --version` and in the settings window.

#include <string>

namespace nurvela {

// "Nurvela 0.16.0 — GNU AGPL 3.0 — kaynak kodu: <where the source is>"
std::string surum_satiri();

} // namespace nurvela
