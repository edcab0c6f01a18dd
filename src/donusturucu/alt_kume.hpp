#pragma once
// Cutting a font down to the glyphs a text uses. Glyph ids stay as they are, so
// what was measured in the whole font is what the subset prints.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

// The bytes of the font file at `yol` holding only the glyphs of `karakterler`
// (and .notdef). Throws std::runtime_error when HarfBuzz cannot read or cut it.
std::string yazi_tipi_alt_kumesi(const std::filesystem::path& yol, std::u32string_view karakterler);

// The bytes of the font file `font` holding only the glyphs `glifler` (and
// .notdef), glyph ids unchanged; the characters its cmap maps to those glyphs
// keep their mapping. Throws std::runtime_error when HarfBuzz cannot read or cut
// it, or the cut font would map a character otherwise.
std::string glif_alt_kumesi(std::string_view font, const std::vector<unsigned>& glifler);

} // namespace nurvela
