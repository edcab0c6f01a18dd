#include "donusturucu/belge_duzelt.hpp"

#include "donusturucu/donusturucu.hpp"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nurvela {
namespace {

constexpr double A4_ORANI = std::numbers::sqrt2;
constexpr double A4_PAYI = 0.12;

double uzunluk(const Nokta& a, const Nokta& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The paper's own brightness everywhere on the page: ink is thin, so a closing
// (the largest value near each pixel, then the smallest) on a small copy wipes it
// out and leaves shadows and lighting gradients, which are wide.
cv::Mat arka_plan(const cv::Mat& sayfa)
{
    constexpr int KUCULTME = 8;
    cv::Mat kucuk;
    cv::resize(sayfa, kucuk, {std::max(1, sayfa.cols / KUCULTME), std::max(1, sayfa.rows / KUCULTME)}, 0, 0,
               cv::INTER_AREA);
    cv::morphologyEx(kucuk, kucuk, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {13, 13}));
    cv::GaussianBlur(kucuk, kucuk, {0, 0}, 2.0);
    cv::Mat arka;
    cv::resize(kucuk, arka, sayfa.size(), 0, 0, cv::INTER_LINEAR);
    return arka;
}

// The sheet's own edge: the corners sit on it, so the outermost pixels of the
// warped page mix in the desk (and, a little off, a line of shadow). A frame
// this wide (0.25 % of the long side, under a millimetre on A4) goes to paper
// white: no printed page puts ink there.
void kenari_beyazla(cv::Mat& duz)
{
    const int k = std::max(2, static_cast<int>(std::lround(std::max(duz.cols, duz.rows) * 0.0025)));
    if (duz.cols <= 2 * k || duz.rows <= 2 * k)
        return;
    duz.rowRange(0, k).setTo(255);
    duz.rowRange(duz.rows - k, duz.rows).setTo(255);
    duz.colRange(0, k).setTo(255);
    duz.colRange(duz.cols - k, duz.cols).setTo(255);
}

// Eight pixels a byte, 1 white: black where `siyah` is not zero.
void bitleri_paketle(const cv::Mat& siyah, BelgeSayfasi& s)
{
    s.bit = 1;
    s.adim = (siyah.cols + 7) / 8;
    s.piksel.assign(static_cast<std::size_t>(s.adim) * siyah.rows, 0xFF);
    for (int y = 0; y < siyah.rows; ++y) {
        const std::uint8_t* satir = siyah.ptr<std::uint8_t>(y);
        std::uint8_t* hedef = s.piksel.data() + static_cast<std::size_t>(s.adim) * y;
        for (int x = 0; x < siyah.cols; ++x)
            if (satir[x])
                hedef[x >> 3] &= static_cast<std::uint8_t>(~(0x80 >> (x & 7)));
    }
}

} // namespace

BelgeSayfasi sayfa_olcusu(double en, double boy)
{
    BelgeSayfasi s;
    const double oran = boy / std::max(en, 1e-9);
    const bool dikey = oran >= 1;
    const double uzun_oran = dikey ? oran : 1 / oran;
    const double kisa_oran = std::abs(uzun_oran / A4_ORANI - 1) <= A4_PAYI ? A4_ORANI : uzun_oran;
    const int kisa_px = std::max(1, static_cast<int>(std::lround(BELGE_UZUN_PX / kisa_oran)));
    const double kisa_pt = std::round(A4_UZUN_KENAR / kisa_oran * 10) / 10;
    s.en = dikey ? kisa_px : BELGE_UZUN_PX;
    s.boy = dikey ? BELGE_UZUN_PX : kisa_px;
    s.sayfa = dikey ? SayfaBoyutu{kisa_pt, A4_UZUN_KENAR} : SayfaBoyutu{A4_UZUN_KENAR, kisa_pt};
    return s;
}

BelgeSayfasi sayfa_duzelt(const GriResim& foto, const Koseler& k, BelgeGorunumu gorunum)
{
    const cv::Mat tam(foto.boy, foto.en, CV_8UC1, const_cast<std::uint8_t*>(foto.piksel),
                      static_cast<std::size_t>(foto.adim));
    BelgeSayfasi s = sayfa_olcusu(std::max(uzunluk(k[0], k[1]), uzunluk(k[3], k[2])),
                                  std::max(uzunluk(k[0], k[3]), uzunluk(k[1], k[2])));

    const cv::Point2f kaynak[4] = {{float(k[0].x), float(k[0].y)},
                                   {float(k[1].x), float(k[1].y)},
                                   {float(k[2].x), float(k[2].y)},
                                   {float(k[3].x), float(k[3].y)}};
    const float sag = static_cast<float>(s.en) - 1, alt = static_cast<float>(s.boy) - 1;
    const cv::Point2f hedef[4] = {{0, 0}, {sag, 0}, {sag, alt}, {0, alt}};
    cv::Mat sayfa;
    cv::warpPerspective(tam, sayfa, cv::getPerspectiveTransform(kaynak, hedef), {s.en, s.boy}, cv::INTER_LINEAR,
                        cv::BORDER_REPLICATE);

    // Paper at 255 wherever it is, ink in proportion to it.
    cv::Mat duz;
    cv::divide(sayfa, arka_plan(sayfa), duz, 255.0);
    kenari_beyazla(duz);

    if (gorunum == BelgeGorunumu::gri) {
        // Levels: the paper's grain goes white, ink goes dark.
        cv::Mat tablo(1, 256, CV_8U);
        for (int v = 0; v < 256; ++v)
            tablo.at<std::uint8_t>(v) = cv::saturate_cast<std::uint8_t>((v - 70) * 255.0 / (220 - 70));
        cv::LUT(duz, tablo, sayfa);
        s.bit = 8;
        s.adim = sayfa.cols;
        s.piksel.assign(sayfa.datastart, sayfa.dataend);
        return s;
    }
    // Black where a pixel is darker than its neighbourhood by a margin, and dark
    // in itself: plain paper's grain never turns into specks.
    cv::Mat komsu_altinda, koyu, siyah;
    cv::adaptiveThreshold(duz, komsu_altinda, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, 31, 18);
    cv::threshold(duz, koyu, 200, 255, cv::THRESH_BINARY_INV);
    cv::bitwise_and(komsu_altinda, koyu, siyah);
    bitleri_paketle(siyah, s);
    return s;
}

} // namespace nurvela
