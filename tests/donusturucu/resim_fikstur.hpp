#pragma once
// Image fixtures made with libvips at test time, and a look into the pages the
// image converter writes.

#include <filesystem>
#include <string>
#include <vector>

#include <vips/vips8>

namespace nurvela::test {

// A w x h image of one colour (one value per band: 1 grey, 3 RGB, 4 RGBA or CMYK).
vips::VImage duz_renk(int en, int boy, const std::vector<double>& renk,
                      VipsInterpretation yorum = VIPS_INTERPRETATION_sRGB);

// Frames of equal size, written as one animated/multi-page file (GIF, TIFF, WebP).
void kareler_yaz(const std::vector<vips::VImage>& kareler, const std::filesystem::path& hedef);

// What the first image of a page is in the PDF.
struct SayfaResmi {
    std::string filtre, renk_uzayi;
    int en = 0, boy = 0;
    bool maske = false;
    float sayfa_en = 0, sayfa_boy = 0;
};
SayfaResmi sayfa_resmi(const std::filesystem::path& pdf, int sayfa);

// The colour at (x, y), as fractions of the page size, of the page rendered at 72 dpi.
std::vector<int> sayfa_rengi(const std::filesystem::path& pdf, int sayfa, double x, double y);

int sayfa_sayisi(const std::filesystem::path& pdf);

} // namespace nurvela::test
