#pragma once
// Cutting TrueType fonts that a document embeds whole down to the glyphs its
// pages draw. Word processors embed only what a document uses; web editors and
// simple generators often embed the whole font, hundreds of kilobytes a face.
//
// The glyphs are found by drawing every page (its annotations too, for the
// screen and for print) through a device that only notes which glyph of which
// font is drawn. The cut itself is the caller's (HarfBuzz's subsetter, outside
// this layer); glyph ids must stay as they are, so the pages, /Widths and /W
// need no change.
//
// Left whole: fonts already cut (a name with a six-letter tag), fonts a form
// writes its values in (/AcroForm /DR: a value typed later needs any glyph), and
// every font of a document with layers (content of a hidden layer is not drawn,
// so its glyphs would not be counted) or with Type 3 fonts drawing text of their
// own.

#include "pdf/belge.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela::pdf {

// The whole font file and the glyph ids drawn from it. Returns the cut font file
// (glyph ids and the cmap's mappings to the kept glyphs as they were: a simple
// font reaches its glyphs through the cmap, and readers take the text of a CID
// font without /ToUnicode from it), or nothing to leave the font as it is.
using FontKirpici = std::function<std::string(std::string_view font, const std::vector<unsigned>& glifler)>;

// Returns how many font files were replaced by smaller ones.
int gomulu_fontlari_kirp(Belge& belge, const FontKirpici& kirp);

} // namespace nurvela::pdf
