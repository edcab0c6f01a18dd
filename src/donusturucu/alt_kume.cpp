/*
 * Cuts fonts down with HarfBuzz, starting either from characters and a font file or from glyph ids
 * and font bytes in memory. Both ways open a face, fill the sets of a subset input and hand the
 * two to kes, which returns the new font's bytes. The glyph route also reads its result back to
 * compare character mappings. HarfBuzz objects are held in HbPtr, so a throw at any step releases
 * them.
 */
#include "donusturucu/alt_kume.hpp"

#include "ortak/dosya.hpp"

#include <hb-subset.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace nurvela {
namespace {

// The release function is part of the type, so the deleter has no state and each HbPtr is tied to
// the right destroy call.
template <class T, void (*Birak)(T*)>
struct HbSil {
    void operator()(T* p) const { Birak(p); }
};
template <class T, void (*Birak)(T*)>
using HbPtr = std::unique_ptr<T, HbSil<T, Birak>>;

// Cuts `yuz` to what `girdi` asks for, glyph ids kept; `ad` names the font in failures.
std::string kes(hb_face_t* yuz, hb_subset_input_t* girdi, const std::string& ad)
{
    // Dropped glyphs leave their slots empty instead of closing the gap: glyph 57 is still 57
    // afterwards, and text already written with glyph ids stays right.
    hb_subset_input_set_flags(girdi, HB_SUBSET_FLAGS_RETAIN_GIDS);
    const HbPtr<hb_face_t, hb_face_destroy> alt(hb_subset_or_fail(yuz, girdi));
    if (!alt)
        throw std::runtime_error("yazı tipi küçültülemedi: " + ad);
    const HbPtr<hb_blob_t, hb_blob_destroy> sonuc(hb_face_reference_blob(alt.get()));
    unsigned int uzunluk = 0;
    const char* veri = hb_blob_get_data(sonuc.get(), &uzunluk);
    if (!veri || uzunluk == 0)
        throw std::runtime_error("yazı tipi küçültülemedi: " + ad);
    // Copied out because veri points into the blob, which is released on return.
    return std::string(veri, uzunluk);
}

HbPtr<hb_subset_input_t, hb_subset_input_destroy> yeni_girdi()
{
    HbPtr<hb_subset_input_t, hb_subset_input_destroy> girdi(hb_subset_input_create_or_fail());
    if (!girdi)
        throw std::runtime_error("HarfBuzz alt küme girdisi kurulamadı");
    return girdi;
}

} // namespace

std::string yazi_tipi_alt_kumesi(const std::filesystem::path& yol, std::u32string_view karakterler)
{
    const HbPtr<hb_blob_t, hb_blob_destroy> dosya(hb_blob_create_from_file_or_fail(utf8(yol).c_str()));
    if (!dosya)
        throw std::runtime_error("yazı tipi okunamadı: " + utf8(yol));
    // Index 0 takes the first face when the file is a collection.
    const HbPtr<hb_face_t, hb_face_destroy> yuz(hb_face_create(dosya.get(), 0));
    const auto girdi = yeni_girdi();
    // The set belongs to the input and is freed with it, so it gets no HbPtr of its own.
    hb_set_t* kodlar = hb_subset_input_unicode_set(girdi.get());
    for (const char32_t c : karakterler)
        hb_set_add(kodlar, c);
    return kes(yuz.get(), girdi.get(), utf8(yol));
}

std::string glif_alt_kumesi(std::string_view font, const std::vector<unsigned>& glifler)
{
    // READONLY mode lets HarfBuzz read the caller's bytes in place, so `font` must stay alive and
    // unchanged until this function returns.
    const HbPtr<hb_blob_t, hb_blob_destroy> veri(
        hb_blob_create_or_fail(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr,
                               nullptr));
    if (!veri)
        throw std::runtime_error("yazı tipi okunamadı");
    const HbPtr<hb_face_t, hb_face_destroy> yuz(hb_face_create(veri.get(), 0));
    // hb_face_create does not return null for bytes it cannot parse; a face without glyphs is how
    // that shows.
    if (hb_face_get_glyph_count(yuz.get()) == 0)
        throw std::runtime_error("yazı tipi okunamadı");
    const auto girdi = yeni_girdi();
    hb_set_t* gset = hb_subset_input_glyph_set(girdi.get());
    for (const unsigned g : glifler)
        hb_set_add(gset, g);
    // The characters that lead to a kept glyph keep leading to it.
    const HbPtr<hb_font_t, hb_font_destroy> f(hb_font_create(yuz.get()));
    const HbPtr<hb_set_t, hb_set_destroy> tum(hb_set_create());
    hb_face_collect_unicodes(yuz.get(), tum.get());
    std::vector<std::pair<hb_codepoint_t, hb_codepoint_t>> esleme;
    hb_set_t* kodlar = hb_subset_input_unicode_set(girdi.get());
    // HB_SET_VALUE_INVALID is the start value that makes hb_set_next deliver the smallest member
    // first.
    for (hb_codepoint_t u = HB_SET_VALUE_INVALID; hb_set_next(tum.get(), &u);) {
        hb_codepoint_t g = 0;
        // If glyph 57 is wanted and U+0041 maps to it, U+0041 joins the input and the pair
        // (U+0041, 57) is kept for the check below. Characters of unwanted glyphs are left out, as
        // adding them would pull those glyphs in.
        if (hb_font_get_nominal_glyph(f.get(), u, &g) && hb_set_has(gset, g)) {
            hb_set_add(kodlar, u);
            esleme.emplace_back(u, g);
        }
    }
    std::string alt = kes(yuz.get(), girdi.get(), "gömülü yazı tipi");
    // A cmap the subsetter could not carry over (a symbol or Mac-only table) would
    // leave the page's characters without their glyphs: then the font stays whole.
    const HbPtr<hb_blob_t, hb_blob_destroy> yeni_veri(
        hb_blob_create(alt.data(), static_cast<unsigned>(alt.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const HbPtr<hb_face_t, hb_face_destroy> yeni_yuz(hb_face_create(yeni_veri.get(), 0));
    const HbPtr<hb_font_t, hb_font_destroy> yeni(hb_font_create(yeni_yuz.get()));
    // One lost or changed pair is enough to reject the whole subset.
    for (const auto& [u, g] : esleme) {
        hb_codepoint_t h = 0;
        if (!hb_font_get_nominal_glyph(yeni.get(), u, &h) || h != g)
            throw std::runtime_error("yazı tipinin karakter eşlemesi korunamadı");
    }
    return alt;
}

} // namespace nurvela
