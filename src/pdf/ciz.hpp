#pragma once
// Rendering pages to 8-bit RGB (no alpha, white where the page draws nothing),
// the page's own rotation applied. The page is loaded once: it is measured, the
// size follows from the Olcu, and MuPDF draws straight into the pixels, either a
// buffer the caller owns (a QImage's, say) or a RgbGoruntu of the layer's.

#include "pdf/belge.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace nurvela::pdf {

struct RgbGoruntu {
    int en = 0;
    int boy = 0;
    std::vector<std::uint8_t> veri; // en * 3 bytes a row, rows top to bottom
};

// Pixels owned by the caller: 3 bytes a pixel (R, G, B), rows `adim` bytes apart (at
// least en * 3). With `dort_bayt`, 4 bytes a pixel in the order B, G, R, 255: a
// 32-bit 0xffRRGGBB on a little-endian machine, the layout a window system shows
// without converting it (Qt's Format_RGB32).
struct RgbTampon {
    std::uint8_t* veri = nullptr;
    int en = 0;
    int boy = 0;
    std::ptrdiff_t adim = 0;
    bool dort_bayt = false;
};

// How large a page is drawn.
struct Olcu {
    enum class Tur { zoom, boyut, sigdir, secerek };
    Tur tur = Tur::zoom;
    float zoom_degeri = 1;
    int en = 0, boy = 0;
    std::function<float(const Dikdortgen& sayfa)> zoom_sec = {};   // secerek only

    // At `z` (1 = 72 dpi). The size is MuPDF's rounding of the scaled page box,
    // which may be one pixel larger than the exact product.
    static Olcu zoom(float z) { return {Tur::zoom, z, 0, 0}; }
    // Exactly en x boy pixels, the page stretched to them.
    static Olcu boyut(int en, int boy) { return {Tur::boyut, 1, en, boy}; }
    // The largest size inside en x boy with the page's proportions (a thumbnail).
    static Olcu sigdir(int en, int boy) { return {Tur::sigdir, 1, en, boy}; }
    // At the zoom `sec` picks from the page's rectangle in points: for limits that
    // depend on the page's size, without loading the page twice.
    static Olcu secerek(std::function<float(const Dikdortgen&)> sec) { return {Tur::secerek, 1, 0, 0, std::move(sec)}; }
};

// Given the size the page takes, returns the pixels to draw into; its en and boy
// must be that size.
using TamponIste = std::function<RgbTampon(int en, int boy)>;

// Loads the page once, measures it, asks `tampon` for the pixels and draws into
// them. Returns the page's rectangle in points (Belge::sinir). A locked document,
// a page with no area for boyut/sigdir or pixels of another size throw PdfHatasi.
Dikdortgen sayfa_ciz(const Belge& belge, int sayfa, const Olcu& olcu, const TamponIste& tampon);

// The same into pixels of the layer's own.
RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, const Olcu& olcu);
RgbGoruntu sayfa_ciz(const Belge& belge, int sayfa, float zoom);
RgbGoruntu sayfa_ciz_boyut(const Belge& belge, int sayfa, int en, int boy);

// A page recorded once (MuPDF's display list) and drawn later without reading the
// document, so that several threads can draw pages of one document while only
// the recording holds its lock. The list keeps references to the document's fonts
// and images: make it and let it go (birak, or the destructor) under the lock
// that guards the document.
class SayfaListesi {
public:
    SayfaListesi() = default;
    SayfaListesi(const Belge& belge, int sayfa);

    Dikdortgen sinir() const;
    // When the page draws images and nothing else (a scan, a photo; invisible
    // text such as a scan's recognised words does not count), the finest of them
    // in pixels per point as placed on the page; nothing when it draws text,
    // lines, shadings or stencil masks. A page drawn finer than this only
    // enlarges its images.
    std::optional<float> resim_cozunurlugu() const;
    Dikdortgen ciz(const Olcu& olcu, const TamponIste& tampon) const;
    RgbGoruntu ciz(const Olcu& olcu) const;
    void birak() noexcept { l_.reset(); }

private:
    Opak<fz_display_list> l_;
};

} // namespace nurvela::pdf
