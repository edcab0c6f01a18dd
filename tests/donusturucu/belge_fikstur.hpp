#pragma once
// Photos of paper made at test time: a drawn text page, tilted in front of a
// camera, lying on a desk with what a phone photo shows around it, saved as a
// 12 MP JPEG. Also photos with no sheet in them.

#include <opencv2/core.hpp>

#include <array>
#include <filesystem>

namespace nurvela::test {

// A page of text lines, a heading and a small table, drawn in black on white:
// `en` x `boy` grey pixels.
cv::Mat yazili_sayfa(int en, int boy, unsigned tohum);

// What lies around the sheet besides the desk.
struct Cevre {
    bool ikinci_sayfa = false; // a second sheet partly in view
    bool golge = false;        // a soft shadow across a part of the photo
    bool basparmak = false;    // a thumb over one edge of the sheet
};

struct BelgeFotografi {
    cv::Mat foto;                     // 8-bit BGR
    std::array<cv::Point2d, 4> koseler; // top left, top right, bottom right, bottom left
    cv::Mat sayfa;                    // the page as drawn, grey
};

// `sayfa` seen through a camera tilted by up to `en_buyuk_aci` degrees and
// turned a little, on a wood-like desk under a lighting gradient; `en` x `boy`
// pixels (4000 x 3000 is 12 MP), chosen by `tohum`.
BelgeFotografi belge_fotografi(const cv::Mat& sayfa, unsigned tohum, const Cevre& cevre, int en = 3000,
                               int boy = 4000, double en_buyuk_aci = 25);

// Pictures with no sheet in them: a landscape (sky, hills, grass) and a face.
cv::Mat manzara(int en, int boy, unsigned tohum);
cv::Mat yuz(int en, int boy, unsigned tohum);

// Saves an 8-bit BGR or grey picture as a JPEG as a phone would (quality 92).
void jpeg_kaydet(const cv::Mat& resim, const std::filesystem::path& hedef);

// Grey copy of an 8-bit BGR picture.
cv::Mat gri(const cv::Mat& bgr);

// The share of pixels that agree after both pictures are brought to `en` pixels
// wide (the height of `a`'s proportion) and cut at mid grey.
double uyum(const cv::Mat& a, const cv::Mat& b, int en = 600);

} // namespace nurvela::test
