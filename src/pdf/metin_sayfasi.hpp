#pragma once
// Pages of plain text: a font put into the document once, characters measured
// with its own advances, and each page one content stream of lines set under
// one another.

#include "pdf/belge.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela::pdf {

struct MetinDuzeni;

class MetinFontu {
public:
    // A TrueType font from its bytes, embedded as a CID font (Identity-H, with a
    // ToUnicode map, so the text can be copied and searched). Cut it to the glyphs
    // the text uses first: the whole file goes into the PDF.
    static MetinFontu gomulu(Belge& belge, std::string_view truetype);
    // Helvetica, one of the standard fonts (not embedded), in WinAnsi: a character
    // outside WinAnsi (ş, ğ, ı, İ among them) prints as '?'.
    static MetinFontu helvetica(Belge& belge);

    MetinFontu(MetinFontu&&) noexcept;
    MetinFontu& operator=(MetinFontu&&) noexcept;
    ~MetinFontu();

    // In ems: the ascender above the baseline, the descender below it (negative).
    double yukselen() const;
    double alcalan() const;
    // The advance of the glyph that prints `c`, in ems.
    double ilerleme(char32_t c);

private:
    friend void metin_sayfasi_ekle(Belge&, MetinFontu&, const MetinDuzeni&,
                                   const std::vector<std::u32string>&);
    struct Ic;
    explicit MetinFontu(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> ic_;
};

struct MetinDuzeni {
    float sayfa_en = 595, sayfa_boy = 842; // points
    double x = 0, y = 0;                   // the first line's baseline starts here (from the bottom left)
    double punto = 10;                     // font size
    double satir_araligi = 12;             // baseline to baseline
};

// Appends a page with `satirlar`, one under the other from (x, y), in `font` (which
// must belong to `belge`). Lines are not wrapped: what is given is printed.
void metin_sayfasi_ekle(Belge& belge, MetinFontu& font, const MetinDuzeni& duzen,
                        const std::vector<std::u32string>& satirlar);

} // namespace nurvela::pdf
