#pragma once
// Straightening a photo of paper (finding the sheet, squaring it, evening out its
// lighting) is OpenCV's work, and OpenCV lives in a module of its own, loaded on
// the first photo straightened: nothing else ever loads it. As with the image
// module (resim_modulu.hpp), the module holds no MuPDF and decodes nothing: grey
// pixels go in (the image module decodes them, upright), pixels of the page come
// out, and the programs make the page.
//
// Where modules are not used (Windows), the same table is linked in and called
// directly; a build without OpenCV answers every call with the load failure.

#include "donusturucu/belge_gorunumu.hpp"
#include "donusturucu/gri_resim.hpp"
#include "donusturucu/resim_boyutu.hpp"
#include "ortak/modul.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nurvela {

struct Nokta {
    double x = 0, y = 0;
};
// A sheet's corners in the photo's pixels: top left, top right, bottom right,
// bottom left, as the photo shows them.
using Koseler = std::array<Nokta, 4>;

// The straightened page's pixels and its size on paper.
struct BelgeSayfasi {
    // BelgeGorunumu::gri: 8 bits a pixel. siyah_beyaz: 1 bit, eight pixels a byte
    // with the leftmost in the high bit, 1 white; each row starts on a byte.
    std::vector<std::uint8_t> piksel;
    int en = 0, boy = 0;
    std::ptrdiff_t adim = 0;
    int bit = 8;
    SayfaBoyutu sayfa;
};

// Raised whenever the table below changes.
inline constexpr std::uint32_t BELGE_MODULU_SURUMU = 1;

struct BelgeModulu {
    ModulBasligi baslik;
    // The sheet in the photo, or nothing when none is found with confidence.
    std::optional<Koseler> (*sayfa_bul)(const GriResim& foto);
    // The sheet at `koseler` cut out and squared (A4 when its sides are close to
    // A4's proportions, else its own, about 200 dpi), its lighting evened out.
    BelgeSayfasi (*sayfa_duzelt)(const GriResim& foto, const Koseler& koseler, BelgeGorunumu gorunum);
};

// The module, loaded on the first call (from any thread) and kept for the life of
// the process. Throws DonusumHatasi "Belge düzeltme desteği yüklenemedi: <reason>"
// on every call when it could not be loaded.
const BelgeModulu& belge_modulu();

} // namespace nurvela

// The module's one entry point: the table's header.
extern "C" const nurvela::ModulBasligi* nurvela_belge_modulu();
