/*
 * Sets lines of Unicode text on new PDF pages in one font, either embedded TrueType or Helvetica.
 * Making a MetinFontu puts the font and a resource dictionary into the document once, and each
 * page added later refers to that dictionary. Measuring and writing both go through Ic::glif,
 * which caches a character's code and advance, so a measured width belongs to the glyph that is
 * printed. A font therefore has to be made for a document before pages are added to it, and it
 * works with that document alone.
 */
#include "pdf/metin_sayfasi.hpp"

#include "pdf/sayfa_yaz.hpp"

#include <unordered_map>

namespace nurvela::pdf {

struct MetinFontu::Ic {
    struct Glif {
        int kod;         // glyph id (embedded font) or WinAnsi byte (Helvetica)
        double ilerleme; // ems
    };

    pdf_document* belge = nullptr;
    bool gomulu = false;
    const char* ad = "";     // the font's name in the page resources
    FontTutamak font;
    NesneTutamak kaynaklar;  // one resource dictionary that every page shares
    std::unordered_map<char32_t, Glif> glifler;

    static std::unique_ptr<Ic> koy(Belge& belge, FontTutamak font, bool gomulu);

    // The returned reference outlives later insertions, as unordered_map does not move its
    // elements. With an embedded font the glyph id is also the code written. With Helvetica the
    // code is a byte and the glyph id serves only for measuring: ş has no such byte, so it is
    // cached as '?' (63) with the width of '?'.
    const Glif& glif(char32_t c)
    {
        const auto it = glifler.find(c);
        if (it != glifler.end())
            return it->second;
        int kod = 0, gid = 0;
        if (gomulu) {
            gid = kod = mu([&](fz_context* ctx) { return fz_encode_character(ctx, font.get(), static_cast<int>(c)); });
        } else {
            kod = fz_windows_1252_from_unicode(static_cast<int>(c));
            char32_t gorunen = c;
            if (kod < 0) {
                kod = '?';
                gorunen = U'?';
            }
            gid = mu([&](fz_context* ctx) { return fz_encode_character(ctx, font.get(), static_cast<int>(gorunen)); });
        }
        const double w = mu([&](fz_context* ctx) { return fz_advance_glyph(ctx, font.get(), gid, 0); });
        return glifler.emplace(c, Glif{kod, w}).first->second;
    }
};

// Puts the font into the document with the resource dictionary its pages share.
std::unique_ptr<MetinFontu::Ic> MetinFontu::Ic::koy(Belge& belge, FontTutamak font, bool gomulu)
{
    belge.okunabilir_mi();
    auto ic = std::make_unique<Ic>();
    ic->belge = belge.pdf();
    ic->gomulu = gomulu;
    ic->ad = gomulu ? "tr" : "helv";
    ic->font = std::move(font);
    NesneTutamak font_nesnesi(mu([&](fz_context* c) {
        // The encoding must match the codes glif hands out: two-byte glyph ids for the CID font,
        // WinAnsi bytes for the simple one.
        return gomulu ? pdf_add_cid_font(c, belge.pdf(), ic->font.get())
                      : pdf_add_simple_font(c, belge.pdf(), ic->font.get(), PDF_SIMPLE_ENCODING_LATIN);
    }));
    NesneTutamak sozluk(mu([&](fz_context* c) { return pdf_new_dict(c, belge.pdf(), 1); }));
    ic->kaynaklar = NesneTutamak(mu([&](fz_context* c) {
        pdf_dict_puts(c, pdf_dict_put_dict(c, sozluk.get(), PDF_NAME(Font), 1), ic->ad, font_nesnesi.get());
        return pdf_add_object(c, belge.pdf(), sozluk.get());
    }));
    return ic;
}

MetinFontu::MetinFontu(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
// Defaulted here because unique_ptr needs the complete Ic to destroy it. A moved-from font has no
// Ic, so it may only be assigned to or destroyed.
MetinFontu::MetinFontu(MetinFontu&&) noexcept = default;
MetinFontu& MetinFontu::operator=(MetinFontu&&) noexcept = default;
MetinFontu::~MetinFontu() = default;

MetinFontu MetinFontu::gomulu(Belge& belge, std::string_view truetype)
{
    // The bytes are copied, so `truetype` need not outlive this call.
    const TamponTutamak tampon(mu([&](fz_context* c) {
        return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(truetype.data()),
                                              truetype.size());
    }));
    FontTutamak font(mu([&](fz_context* c) { return fz_new_font_from_buffer(c, nullptr, tampon.get(), 0, 0); }));
    return MetinFontu(Ic::koy(belge, std::move(font), true));
}

MetinFontu MetinFontu::helvetica(Belge& belge)
{
    FontTutamak font(mu([](fz_context* c) { return fz_new_base14_font(c, "Helvetica"); }));
    return MetinFontu(Ic::koy(belge, std::move(font), false));
}

double MetinFontu::yukselen() const
{
    return mu([&](fz_context* c) { return fz_font_ascender(c, ic_->font.get()); });
}

double MetinFontu::alcalan() const
{
    return mu([&](fz_context* c) { return fz_font_descender(c, ic_->font.get()); });
}

double MetinFontu::ilerleme(char32_t c)
{
    return ic_->glif(c).ilerleme;
}

void metin_sayfasi_ekle(Belge& belge, MetinFontu& font, const MetinDuzeni& duzen,
                        const std::vector<std::u32string>& satirlar)
{
    MetinFontu::Ic& f = *font.ic_;
    // The resource dictionary is a reference by object number, which means nothing in another
    // document.
    if (f.belge != belge.pdf())
        throw PdfHatasi("the font belongs to another document");
    // One text object: the first line placed with Td, every further one a T*
    // (next line, the leading TL below). Glyphs go as hex strings: 4 digits a
    // glyph id, 2 a WinAnsi byte.
    static constexpr char HEX[] = "0123456789ABCDEF";
    const int hane = f.gomulu ? 4 : 2;
    std::string icerik = "BT /" + std::string(f.ad) + ' ' + icerik_sayisi(duzen.punto) + " Tf " +
                         icerik_sayisi(duzen.satir_araligi) + " TL " + icerik_sayisi(duzen.x) + ' ' +
                         icerik_sayisi(duzen.y) + " Td\n";
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            icerik += "T*";
        // An empty line writes no string, but its T* still moves down, so blank lines keep their
        // height.
        if (!satirlar[i].empty()) {
            icerik += '<';
            for (const char32_t c : satirlar[i]) {
                const int kod = f.glif(c).kod;
                // Highest digit first: glyph 300 (0x012C) becomes 012C, and the byte for 'A' (65)
                // becomes 41.
                for (int k = hane - 1; k >= 0; --k)
                    icerik += HEX[(kod >> (4 * k)) & 0xF];
            }
            icerik += "> Tj";
        }
        icerik += '\n';
    }
    icerik += "ET\n";
    icerikli_sayfa_ekle(belge, duzen.sayfa_en, duzen.sayfa_boy, f.kaynaklar.get(), icerik);
}

} // namespace nurvela::pdf
