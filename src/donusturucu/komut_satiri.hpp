#pragma once
// The converter on its own: file paths in, one result line per file out.

#include <cstdio>
#include <string>
#include <vector>

namespace nurvela {

// Converts each path in order into a fresh temporary folder (removed at the
// end) and prints, per path, "✔ <name> → <n> sayfa (<k> KB)", "✖ <name>: <message>"
// or "‼ <name>: BEKLENMEYEN <type>: <text>"; status texts come as "   · <text>".
// Returns 0 when every file converted, else 1.
int donusturucu_komut_satiri(const std::vector<std::string>& yollar, std::FILE* cikti);

} // namespace nurvela
