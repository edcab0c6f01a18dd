/*
 * Paints synthetic photos in layers on a float BGR canvas and cuts them to 8 bits in one last
 * step, so a layer may pass 255 on the way without being clipped. The main path draws a page,
 * computes where its corners land in a camera view, warps it onto a wooden desk there, and lays
 * the disturbances and the light over it. The same corners are returned with the photo, so a test
 * can compare a detector's answer with the positions used for painting. The layout choices come
 * from one seeded generator consumed in sequence, so adding, removing or moving a draw changes
 * what later steps get for the same seed. The remaining helpers save a picture and score how well
 * a recovered page matches the drawn one.
 */
#include "belge_fikstur.hpp"

#include "ortak/dosya.hpp"

#include <opencv2/imgproc.hpp>
#include <vips/vips8>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace nurvela::test {
namespace {

constexpr double PI = std::numbers::pi;

// Smooth noise in [0, 1]: random values on a coarse grid, enlarged.
cv::Mat yumusak_gurultu(cv::Size boyut, int hucre, std::mt19937& rastgele)
{
    // Two spare grid points are added per axis, and there are at least two in any case: 750 pixels
    // with a cell of 40 give 18 + 2 = 20 columns. A larger cell gives slower changes.
    cv::Mat kaba(std::max(2, boyut.height / hucre + 2), std::max(2, boyut.width / hucre + 2), CV_32F);
    std::uniform_real_distribution<float> d(0, 1);
    for (int y = 0; y < kaba.rows; ++y)
        for (int x = 0; x < kaba.cols; ++x)
            kaba.at<float>(y, x) = d(rastgele);
    cv::Mat ince;
    cv::resize(kaba, ince, boyut, 0, 0, cv::INTER_CUBIC);
    return ince;
}

// Wood: long grain along one direction, bent by smooth noise, in browns.
cv::Mat masa(cv::Size boyut, std::mt19937& rastgele)
{
    // The grain is computed at quarter size, a sixteenth of the pixels, and enlarged at the end.
    // Lengths below are therefore in small pixels: a noise cell of 40 spans about 160 pixels of
    // the photo, and a grain spacing of 6 to 12 becomes 24 to 48.
    const cv::Size kucuk(boyut.width / 4, boyut.height / 4);
    const cv::Mat bukum = yumusak_gurultu(kucuk, 40, rastgele);
    const cv::Mat ton = yumusak_gurultu(kucuk, 120, rastgele);
    std::uniform_real_distribution<double> d(0, 1);
    const double donuk = d(rastgele) * PI, aralik = 6 + 6 * d(rastgele);
    const double cx = std::cos(donuk), sy = std::sin(donuk);
    // Channels are in BGR order, so the largest value is red and the mix is brown.
    const cv::Vec3f renk(60 + 30 * d(rastgele), 95 + 30 * d(rastgele), 140 + 30 * d(rastgele));
    cv::Mat m(kucuk, CV_32FC3);
    for (int y = 0; y < kucuk.height; ++y)
        for (int x = 0; x < kucuk.width; ++x) {
            // The distance measured across the grain. The noise shifts it by up to about 25 small
            // pixels, two to four grain spacings, which bends the otherwise straight lines.
            const double t = x * cx + y * sy + 25 * bukum.at<float>(y, x);
            const double damar = 0.5 + 0.5 * std::sin(2 * PI * t / aralik);
            // Squaring narrows the bright streaks. With noise between 0 and 1 the factor runs from
            // 0.7 to 0.7 + 0.25 + 0.2 = 1.15.
            const double k = 0.7 + 0.25 * damar * damar + 0.2 * ton.at<float>(y, x);
            m.at<cv::Vec3f>(y, x) = renk * static_cast<float>(k);
        }
    cv::Mat buyuk;
    cv::resize(m, buyuk, boyut, 0, 0, cv::INTER_LINEAR);
    return buyuk;
}

// Draws `sayfa` (grey) as paper onto `tuval` (float BGR) inside the quadrilateral
// `koseler`.
void kagit_yapistir(cv::Mat& tuval, const cv::Mat& sayfa, const std::array<cv::Point2d, 4>& koseler)
{
    // Clockwise from the top left, the same order as `koseler`; a different order in either would
    // mirror or twist the page.
    const cv::Point2f kaynak[4] = {{0, 0},
                                   {float(sayfa.cols - 1), 0},
                                   {float(sayfa.cols - 1), float(sayfa.rows - 1)},
                                   {0, float(sayfa.rows - 1)}};
    cv::Point2f hedef[4];
    for (int i = 0; i < 4; ++i)
        hedef[i] = cv::Point2f(static_cast<float>(koseler[i].x), static_cast<float>(koseler[i].y));
    const cv::Mat donusum = cv::getPerspectiveTransform(kaynak, hedef);
    cv::Mat kagit, maske;
    // Outside the page the border is white, so edge pixels blend with white instead of picking up
    // a dark rim. The separately warped mask decides where paper ends, and its fractional values
    // give a smooth edge.
    cv::warpPerspective(sayfa, kagit, donusum, tuval.size(), cv::INTER_AREA, cv::BORDER_CONSTANT, 255);
    cv::warpPerspective(cv::Mat(sayfa.size(), CV_8U, cv::Scalar(255)), maske, donusum, tuval.size(),
                        cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
    for (int y = 0; y < tuval.rows; ++y)
        for (int x = 0; x < tuval.cols; ++x) {
            const float a = maske.at<std::uint8_t>(y, x) / 255.0f;
            if (a == 0)
                continue;
            const float v = kagit.at<std::uint8_t>(y, x);
            // A slightly warm paper: white 255 becomes about 237, 245, 250 in BGR.
            const cv::Vec3f paper(v * 0.93f, v * 0.96f, v * 0.98f);
            cv::Vec3f& p = tuval.at<cv::Vec3f>(y, x);
            p = p * (1 - a) + paper * a;
        }
}

// The page's corners as a camera sees it: turned by `yaw`, `pitch` (out of the
// image plane) and `roll` (in it), then fitted into the photo.
std::array<cv::Point2d, 4> kamera_koseleri(double oran, double yaw, double pitch, double roll, cv::Size foto,
                                           double doluluk, double kayma_x, double kayma_y)
{
    // The sheet is one unit wide and centred 3.2 units from the camera. The distance sets how
    // strong the perspective looks; `f` cancels out in the fit below. An A4 corner is about 0.87
    // from the centre, so the depth stays positive whatever the angles.
    const double w = 1, h = oran, f = 3.0, uzaklik = 3.2;
    const cv::Point3d koseler3[4] = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
    std::array<cv::Point2d, 4> p;
    for (int i = 0; i < 4; ++i) {
        cv::Point3d q = koseler3[i];
        // roll about z, then pitch about x, then yaw about y
        q = {q.x * std::cos(roll) - q.y * std::sin(roll), q.x * std::sin(roll) + q.y * std::cos(roll), q.z};
        q = {q.x, q.y * std::cos(pitch) - q.z * std::sin(pitch), q.y * std::sin(pitch) + q.z * std::cos(pitch)};
        q = {q.x * std::cos(yaw) + q.z * std::sin(yaw), q.y, -q.x * std::sin(yaw) + q.z * std::cos(yaw)};
        // Pinhole projection: a corner nearer to the camera is divided by less and lands further
        // out, which turns the rectangle into a general quadrilateral.
        p[i] = {f * q.x / (q.z + uzaklik), f * q.y / (q.z + uzaklik)};
    }
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& n : p) {
        x0 = std::min(x0, n.x), y0 = std::min(y0, n.y), x1 = std::max(x1, n.x), y1 = std::max(y1, n.y);
    }
    // The largest scale at which the bounding box still fits both ways, reduced by `doluluk`.
    const double olcek = doluluk * std::min(foto.width / (x1 - x0), foto.height / (y1 - y0));
    // The free space is split by the shifts: 0 is flush left or top, 1 flush right or bottom. A
    // box 2100 wide in a 3000 photo leaves 900, and a shift of 0.2 puts 180 of it on the left.
    const double bos_x = foto.width - olcek * (x1 - x0), bos_y = foto.height - olcek * (y1 - y0);
    for (auto& n : p)
        n = {(n.x - x0) * olcek + bos_x * kayma_x, (n.y - y0) * olcek + bos_y * kayma_y};
    return p;
}

// Darkens the canvas in place through a blurred mask. `bulaniklik` is the Gaussian sigma in
// pixels, and a `koyuluk` of 0.4 leaves 60 % of the light where the mask is full.
void yumusak_carp(cv::Mat& tuval, const cv::Mat& maske_8, double koyuluk, double bulaniklik)
{
    cv::Mat maske;
    maske_8.convertTo(maske, CV_32F, 1.0 / 255);
    cv::GaussianBlur(maske, maske, {0, 0}, bulaniklik);
    for (int y = 0; y < tuval.rows; ++y)
        for (int x = 0; x < tuval.cols; ++x)
            tuval.at<cv::Vec3f>(y, x) *= static_cast<float>(1 - koyuluk * maske.at<float>(y, x));
}

// Adds noise before the slight blur, so the grain is softened with the picture. Passing a cv::Mat
// by value still shares its pixels, so the caller's canvas is altered and should not be reused.
// The conversion to 8 bits saturates: 264 becomes 255 and does not wrap.
cv::Mat bitir(cv::Mat tuval, std::mt19937& rastgele)
{
    cv::Mat gurultu(tuval.size(), CV_32FC3);
    cv::randn(gurultu, 0, 3.5);
    (void)rastgele;
    tuval += gurultu;
    cv::GaussianBlur(tuval, tuval, {0, 0}, 0.8);
    cv::Mat sonuc;
    tuval.convertTo(sonuc, CV_8UC3);
    return sonuc;
}

} // namespace

// Everything is scaled by the width alone, so the height must leave room: at 1654 wide the table
// ends at 380 + 22 * 62 + 40 + 5 * 70 = 2134, and a shorter page loses its bottom. The seed
// changes the heading, the words and the table's numbers.
cv::Mat yazili_sayfa(int en, int boy, unsigned tohum)
{
    std::mt19937 rastgele(tohum);
    cv::Mat s(boy, en, CV_8U, cv::Scalar(255));
    const double b = en / 1654.0; // drawn for A4 at 200 dpi
    const int kenar = static_cast<int>(150 * b);
    // Thickness is kept at one pixel or more, since scaling a narrow page would truncate it to 0.
    cv::putText(s, "DILEKCE " + std::to_string(tohum), {kenar, static_cast<int>(240 * b)}, cv::FONT_HERSHEY_DUPLEX,
                2.4 * b, 0, std::max(1, static_cast<int>(4 * b)), cv::LINE_AA);
    const char* kelimeler[] = {"personel", "maas", "belge", "tarih", "imza", "birim", "memur", "kurum", "sayi",
                               "ek", "ilgi", "talep", "izin", "rapor", "gorev"};
    // The upper bound 14 is the last index of the 15 words and must follow any change to that
    // list.
    std::uniform_int_distribution<int> kelime(0, 14), uzunluk(6, 11);
    int y = static_cast<int>(380 * b);
    for (int satir = 0; satir < 22; ++satir, y += static_cast<int>(62 * b)) {
        std::string metin;
        for (int i = uzunluk(rastgele); i > 0; --i)
            metin += std::string(kelimeler[kelime(rastgele)]) + " ";
        cv::putText(s, metin, {kenar, y}, cv::FONT_HERSHEY_SIMPLEX, 1.25 * b, 0, std::max(1, static_cast<int>(3 * b)),
                    cv::LINE_AA);
    }
    // A table: lines and numbers.
    const int tablo_y = y + static_cast<int>(40 * b), satir_boyu = static_cast<int>(70 * b);
    for (int i = 0; i <= 5; ++i)
        cv::line(s, {kenar, tablo_y + i * satir_boyu}, {en - kenar, tablo_y + i * satir_boyu}, 0,
                 std::max(1, static_cast<int>(3 * b)));
    for (int i = 0; i <= 3; ++i) {
        // Multiplying before dividing puts the last line exactly on the right margin: at 1654 wide
        // the lines fall at 150, 601, 1052 and 1504.
        const int x = kenar + i * (en - 2 * kenar) / 3;
        cv::line(s, {x, tablo_y}, {x, tablo_y + 5 * satir_boyu}, 0, std::max(1, static_cast<int>(3 * b)));
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            cv::putText(s, std::to_string(1000 + 37 * r + 211 * c + static_cast<int>(tohum)),
                        {kenar + c * (en - 2 * kenar) / 3 + static_cast<int>(20 * b),
                         tablo_y + r * satir_boyu + static_cast<int>(50 * b)},
                        cv::FONT_HERSHEY_SIMPLEX, 1.2 * b, 0, std::max(1, static_cast<int>(3 * b)), cv::LINE_AA);
    return s;
}

// Layers go from the desk upwards: second sheet, page, thumb, shadow, light, then noise and blur.
// Moving the page later would leave it untouched by what should lie on it.
BelgeFotografi belge_fotografi(const cv::Mat& sayfa, unsigned tohum, const Cevre& cevre, int en, int boy,
                               double en_buyuk_aci)
{
    std::mt19937 rastgele(tohum * 7919u + 13u);
    std::uniform_real_distribution<double> d(0, 1);
    const cv::Size foto(en, boy);
    cv::Mat tuval = masa(foto, rastgele);

    // The tilt: a direction and an amount up to the limit, and a small turn.
    const double yon = d(rastgele) * 2 * PI, miktar = (0.4 + 0.6 * d(rastgele)) * en_buyuk_aci * PI / 180;
    // The tilt is split over two axes by its direction. With the default limit of 25 degrees the
    // amount is 10 to 25, and the turn below adds up to 12 either way.
    const double yaw = miktar * std::cos(yon), pitch = miktar * std::sin(yon);
    const double roll = (d(rastgele) - 0.5) * 2 * 12 * PI / 180;
    const double doluluk = 0.62 + 0.18 * d(rastgele);
    BelgeFotografi b;
    b.sayfa = sayfa;
    // Shifts of 0.2 to 0.8 and a fill of at most 0.8 keep all four corners inside the frame.
    b.koseler = kamera_koseleri(static_cast<double>(sayfa.rows) / sayfa.cols, yaw, pitch, roll, foto, doluluk,
                                0.2 + 0.6 * d(rastgele), 0.2 + 0.6 * d(rastgele));

    if (cevre.ikinci_sayfa) {
        // Beneath the first, on its roomier side, running off the frame.
        double x0 = en, x1 = 0;
        for (const auto& k : b.koseler)
            x0 = std::min(x0, k.x), x1 = std::max(x1, k.x);
        // Compares the free strips beside the page. At least a fifth of the width is free, so the
        // wider strip is at least a tenth and the 6 % gap below still leaves part of the second
        // sheet in view. With x0 = 900 and x1 = 2600 of 3000 it goes left, its near edge at 720.
        const bool sola = x0 > en - x1;
        const double w = 0.7 * en, h = 0.5 * boy, y = 0.25 * boy + 0.2 * boy * d(rastgele);
        const double x = sola ? x0 - 0.06 * en - w : x1 + 0.06 * en;
        const double egim = (d(rastgele) - 0.5) * 0.15;
        std::array<cv::Point2d, 4> ikinci = {cv::Point2d(x, y + egim * w), {x + w, y}, {x + w, y + h},
                                             {x, y + h + egim * w}};
        kagit_yapistir(tuval, yazili_sayfa(827, 1170, tohum + 1000), ikinci);
    }
    kagit_yapistir(tuval, sayfa, b.koseler);

    if (cevre.basparmak) {
        // Over the bottom side, reaching in from below.
        const cv::Point2d alt = b.koseler[2] * 0.6 + b.koseler[3] * 0.4;
        // The ellipse is centred 3 % of the height below the edge and reaches 7 % up, so it covers
        // about 4 % of the photo's height above that point, 160 pixels of 4000.
        cv::Mat parmak(foto, CV_8U, cv::Scalar(0));
        cv::ellipse(parmak, cv::Point(static_cast<int>(alt.x), static_cast<int>(alt.y + 0.03 * boy)),
                    cv::Size(static_cast<int>(0.045 * en), static_cast<int>(0.07 * boy)), 0, 0, 360, 255, -1);
        cv::Mat yumusak;
        parmak.convertTo(yumusak, CV_32F, 1.0 / 255);
        cv::GaussianBlur(yumusak, yumusak, {0, 0}, 6);
        const cv::Vec3f ten(120, 150, 205);
        for (int y = 0; y < boy; ++y)
            for (int x = 0; x < en; ++x) {
                const float a = yumusak.at<float>(y, x);
                if (a > 0)
                    tuval.at<cv::Vec3f>(y, x) = tuval.at<cv::Vec3f>(y, x) * (1 - a) + ten * a;
            }
    }
    if (cevre.golge) {
        // A hand's or a phone's shadow over one corner.
        cv::Mat maske(foto, CV_8U, cv::Scalar(0));
        // The centre sits on the left or right border, so about half of the ellipse falls inside
        // the photo.
        const cv::Point merkez(d(rastgele) < 0.5 ? 0 : en, static_cast<int>(boy * (0.3 + 0.4 * d(rastgele))));
        cv::ellipse(maske, merkez, cv::Size(static_cast<int>(0.45 * en), static_cast<int>(0.3 * boy)),
                    30 * d(rastgele), 0, 360, 255, -1);
        yumusak_carp(tuval, maske, 0.4, 0.04 * en);
    }
    // Light falling off across the photo.
    const double isik = d(rastgele) * 2 * PI;
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x) {
            // Runs from -0.5 to 0.5 between opposite corners when the light lies along the
            // diagonal, so brightness goes from about 0.7 to 1.05.
            const double t = ((x - en / 2.0) * std::cos(isik) + (y - boy / 2.0) * std::sin(isik)) / std::hypot(en, boy);
            tuval.at<cv::Vec3f>(y, x) *= static_cast<float>(0.88 + 0.35 * t);
        }
    b.foto = bitir(tuval, rastgele);
    return b;
}

cv::Mat manzara(int en, int boy, unsigned tohum)
{
    std::mt19937 rastgele(tohum);
    std::uniform_real_distribution<double> d(0, 1);
    cv::Mat t(boy, en, CV_32FC3);
    const double ufuk = boy * (0.35 + 0.2 * d(rastgele)), faz = d(rastgele) * 2 * PI;
    const cv::Mat ot = yumusak_gurultu({en, boy}, 30, rastgele);
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x) {
            // A long and a short wave make the ridge; pixels above it are sky, those below grass.
            const double tepe = ufuk + 0.08 * boy * std::sin(2 * PI * x / en * 1.5 + faz) +
                                0.03 * boy * std::sin(2 * PI * x / en * 5 + 2 * faz);
            const double g = y / static_cast<double>(boy);
            t.at<cv::Vec3f>(y, x) = y < tepe ? cv::Vec3f(230 - 60 * g, 190 - 60 * g, 140 - 50 * g)
                                             : cv::Vec3f(40, 120 + 50 * ot.at<float>(y, x), 70);
        }
    cv::circle(t, {static_cast<int>(en * 0.75), static_cast<int>(ufuk * 0.4)}, en / 14, cv::Scalar(200, 250, 255),
               -1, cv::LINE_AA);
    return bitir(t, rastgele);
}

cv::Mat yuz(int en, int boy, unsigned tohum)
{
    std::mt19937 rastgele(tohum);
    cv::Mat t(boy, en, CV_32FC3);
    for (int y = 0; y < boy; ++y)
        t.row(y).setTo(cv::Scalar(90 + 60.0 * y / boy, 100 + 40.0 * y / boy, 110));
    const cv::Point m(en / 2, boy / 2);
    // Painted from back to front: hair as an upper half ellipse, then the face over it, then eyes
    // and mouth. Angles run clockwise because y points down, so 180 to 360 is the upper half and
    // the mouth's 0 to 180 the lower.
    cv::ellipse(t, m - cv::Point(0, boy / 9), {en / 3, boy / 3}, 0, 180, 360, cv::Scalar(30, 40, 50), -1);
    cv::ellipse(t, m, {en / 4, boy / 3}, 0, 0, 360, cv::Scalar(140, 170, 220), -1, cv::LINE_AA);
    for (int s : {-1, 1})
        cv::ellipse(t, m + cv::Point(s * en / 10, -boy / 12), {en / 28, boy / 60}, 0, 0, 360, cv::Scalar(40, 30, 30),
                    -1, cv::LINE_AA);
    cv::ellipse(t, m + cv::Point(0, boy / 7), {en / 12, boy / 40}, 0, 0, 180, cv::Scalar(60, 60, 150), -1,
                cv::LINE_AA);
    return bitir(t, rastgele);
}

void jpeg_kaydet(const cv::Mat& resim, const std::filesystem::path& hedef)
{
    cv::Mat rgb;
    if (resim.channels() == 3)
        cv::cvtColor(resim, rgb, cv::COLOR_BGR2RGB);
    else
        rgb = resim;
    // libvips reads this memory without copying it, so `rgb` must live until the save is done. It
    // also expects rows without gaps, which means a grey picture passed in must be continuous and
    // not a cut-out of a larger one.
    const vips::VImage im = vips::VImage::new_from_memory(rgb.data, rgb.total() * rgb.elemSize(), rgb.cols,
                                                          rgb.rows, rgb.channels(), VIPS_FORMAT_UCHAR);
    im.jpegsave(utf8(hedef).c_str(), vips::VImage::option()->set("Q", 92));
}

cv::Mat gri(const cv::Mat& bgr)
{
    cv::Mat g;
    cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
    return g;
}

double uyum(const cv::Mat& a, const cv::Mat& b, int en)
{
    // A 1654 x 2339 page at 600 wide becomes 848 high. `b` is stretched to the same size, so a
    // result with wrong proportions loses agreement.
    const cv::Size boyut(en, static_cast<int>(std::lround(static_cast<double>(a.rows) * en / a.cols)));
    cv::Mat ka, kb;
    cv::resize(a, ka, boyut, 0, 0, cv::INTER_AREA);
    cv::resize(b, kb, boyut, 0, 0, cv::INTER_AREA);
    cv::threshold(ka, ka, 128, 255, cv::THRESH_BINARY);
    cv::threshold(kb, kb, 128, 255, cv::THRESH_BINARY);
    cv::Mat fark;
    cv::compare(ka, kb, fark, cv::CMP_EQ);
    // White background counts as agreement too, so even a page with missing text scores high and
    // useful limits lie close to 1: at 600 x 848, a limit of 0.95 allows 25440 differing pixels.
    return static_cast<double>(cv::countNonZero(fark)) / fark.total();
}

} // namespace nurvela::test
