#include "donusturucu/belge_bul.hpp"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace nurvela {
namespace {

// The search works on a copy whose long side is this many pixels: enough for a
// corner within a few pixels of the photo's, and quick.
constexpr int CALISMA_PX = 960;

// What a candidate must reach to be taken.
constexpr double EN_AZ_ALAN = 0.10;    // share of the photo
constexpr double EN_COK_ALAN = 0.985;  // a "sheet" filling the frame is the frame
constexpr double EN_AZ_DOLULUK = 0.88; // outline area / quadrilateral area
constexpr double EN_AZ_KENAR = 0.62;   // share of a side's samples that stand out
constexpr double EN_AZ_FARK = 14;      // grey levels between inside and out
constexpr double EN_KUCUK_ACI = 35, EN_BUYUK_ACI = 145; // corner angles, degrees

using Dortgen = std::array<cv::Point2d, 4>;

double cokgen_alani(const std::vector<cv::Point2d>& c)
{
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const cv::Point2d& p = c[i];
        const cv::Point2d& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2;
}

// Where the lines through (a, b) and (c, d) meet; nothing when they are parallel.
std::optional<cv::Point2d> kesisim(cv::Point2d a, cv::Point2d b, cv::Point2d c, cv::Point2d d)
{
    const cv::Point2d r = b - a, s = d - c;
    const double payda = r.x * s.y - r.y * s.x;
    if (std::abs(payda) < 1e-9)
        return std::nullopt;
    const double t = ((c - a).x * s.y - (c - a).y * s.x) / payda;
    return a + t * r;
}

// A convex polygon brought down to four corners: each step drops the short side
// whose neighbours, extended until they meet, add the least area. A corner cut
// off by the frame or rounded by blur comes back where the sides meet.
std::optional<Dortgen> dortgene_indir(std::vector<cv::Point2d> c)
{
    while (c.size() > 4) {
        const std::size_t n = c.size();
        double en_az = INFINITY;
        std::size_t secilen = n;
        cv::Point2d yeni;
        for (std::size_t i = 0; i < n; ++i) {
            const cv::Point2d& onceki = c[(i + n - 1) % n];
            const cv::Point2d& a = c[i];
            const cv::Point2d& b = c[(i + 1) % n];
            const cv::Point2d& sonraki = c[(i + 2) % n];
            const std::optional<cv::Point2d> k = kesisim(onceki, a, b, sonraki);
            if (!k)
                continue;
            // The meeting point must lie beyond the side, not behind its neighbours.
            const cv::Point2d ab = b - a;
            const double yon = ab.x * (*k - a).y - ab.y * (*k - a).x;
            const double govde = ab.x * (sonraki - a).y - ab.y * (sonraki - a).x;
            if (yon * govde > 0)
                continue;
            const double eklenen = cokgen_alani({a, *k, b});
            if (eklenen < en_az) {
                en_az = eklenen;
                secilen = i;
                yeni = *k;
            }
        }
        if (secilen == n)
            return std::nullopt;
        c[secilen] = yeni;
        c.erase(c.begin() + static_cast<std::ptrdiff_t>((secilen + 1) % n));
    }
    if (c.size() != 4)
        return std::nullopt;
    return Dortgen{c[0], c[1], c[2], c[3]};
}

// Top left first, then round the way the photo reads (clockwise on screen).
Dortgen sirala(Dortgen d)
{
    const cv::Point2d merkez = (d[0] + d[1] + d[2] + d[3]) * 0.25;
    const auto aci = [&](const cv::Point2d& p) { return std::atan2(p.y - merkez.y, p.x - merkez.x); };
    std::sort(d.begin(), d.end(), [&](const auto& a, const auto& b) { return aci(a) < aci(b); });
    // Angles rise clockwise with y pointing down; top left is nearest -135°.
    const auto uzaklik = [&](const cv::Point2d& p) {
        return std::abs(std::remainder(aci(p) + 0.75 * std::numbers::pi, 2 * std::numbers::pi));
    };
    const auto ilk = std::min_element(d.begin(), d.end(), [&](const auto& a, const auto& b) {
        return uzaklik(a) < uzaklik(b);
    });
    std::rotate(d.begin(), ilk, d.end());
    return d;
}

bool acilar_uygun(const Dortgen& d)
{
    for (int i = 0; i < 4; ++i) {
        const cv::Point2d u = d[(i + 3) % 4] - d[i], v = d[(i + 1) % 4] - d[i];
        const double cos = u.dot(v) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y) + 1e-12);
        const double derece = std::acos(std::clamp(cos, -1.0, 1.0)) * 180 / std::numbers::pi;
        if (derece < EN_KUCUK_ACI || derece > EN_BUYUK_ACI)
            return false;
    }
    return true;
}

// The smallest share, over the four sides, of samples along a side where the
// inside is brighter than the outside by EN_AZ_FARK: paper stands out all round.
double kenar_belirginligi(const cv::Mat& gri, const Dortgen& d)
{
    const cv::Point2d merkez = (d[0] + d[1] + d[2] + d[3]) * 0.25;
    const double adim = std::max(3.0, 0.008 * std::hypot(gri.cols, gri.rows));
    const auto deger = [&](cv::Point2d p, int& gecerli) {
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        if (x < 0 || y < 0 || x >= gri.cols || y >= gri.rows) {
            gecerli = 0;
            return 0;
        }
        return static_cast<int>(gri.at<std::uint8_t>(y, x));
    };
    double en_az = 1;
    for (int k = 0; k < 4; ++k) {
        const cv::Point2d a = d[k], b = d[(k + 1) % 4];
        const cv::Point2d yon = b - a;
        cv::Point2d dis(yon.y, -yon.x);
        dis /= std::hypot(dis.x, dis.y);
        if (dis.dot((a + b) * 0.5 - merkez) < 0)
            dis = -dis;
        constexpr int ORNEK = 48;
        int belirgin = 0;
        for (int i = 0; i < ORNEK; ++i) {
            const cv::Point2d p = a + yon * (0.08 + 0.84 * i / (ORNEK - 1));
            int gecerli = 1;
            const int ic = deger(p - dis * adim, gecerli);
            const int dis_deger = deger(p + dis * adim, gecerli);
            if (gecerli && ic - dis_deger >= EN_AZ_FARK)
                ++belirgin;
        }
        en_az = std::min(en_az, static_cast<double>(belirgin) / ORNEK);
    }
    return en_az;
}

// Corners found on the small copy are a few of the photo's pixels off. Each side
// is found again in the photo itself: along the side, the strongest step from
// bright (inside) to dark (outside) near it, then a line through those points
// that lets stray ones (a thumb, a shadow's edge) count less; the corners are
// where the lines meet. A side that cannot be measured keeps its first place.
Dortgen koseleri_incelt(const cv::Mat& tam, const Dortgen& kaba, double arama)
{
    const auto parlaklik = [&](double x, double y) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        if (x0 < 0 || y0 < 0 || x0 + 1 >= tam.cols || y0 + 1 >= tam.rows)
            return -1.0;
        const double fx = x - x0, fy = y - y0;
        const std::uint8_t* a = tam.ptr<std::uint8_t>(y0);
        const std::uint8_t* b = tam.ptr<std::uint8_t>(y0 + 1);
        return (a[x0] * (1 - fx) + a[x0 + 1] * fx) * (1 - fy) + (b[x0] * (1 - fx) + b[x0 + 1] * fx) * fy;
    };
    const cv::Point2d merkez = (kaba[0] + kaba[1] + kaba[2] + kaba[3]) * 0.25;
    const int yaricap = std::max(3, static_cast<int>(std::ceil(arama)));

    std::array<cv::Vec4f, 4> cizgiler;
    std::array<bool, 4> olculdu{};
    for (int k = 0; k < 4; ++k) {
        const cv::Point2d a = kaba[k], b = kaba[(k + 1) % 4];
        const cv::Point2d yon = (b - a) / std::hypot((b - a).x, (b - a).y);
        cv::Point2d dis(yon.y, -yon.x);
        if (dis.dot((a + b) * 0.5 - merkez) < 0)
            dis = -dis;
        std::vector<cv::Point2f> noktalar;
        constexpr int ORNEK = 64;
        std::vector<double> profil(2 * yaricap + 1);
        for (int i = 0; i < ORNEK; ++i) {
            const cv::Point2d p = a + (b - a) * (0.06 + 0.88 * i / (ORNEK - 1));
            bool gecerli = true;
            for (int j = -yaricap; j <= yaricap && gecerli; ++j) {
                // Five pixels along the side against the noise.
                double toplam = 0;
                for (int e = -2; e <= 2; ++e) {
                    const cv::Point2d q = p + dis * j + yon * (e * 1.5);
                    const double v = parlaklik(q.x, q.y);
                    gecerli = gecerli && v >= 0;
                    toplam += v;
                }
                profil[j + yaricap] = toplam / 5;
            }
            if (!gecerli)
                continue;
            int en_iyi = -1;
            double en_buyuk = 0;
            for (int j = 1; j + 1 < static_cast<int>(profil.size()); ++j) {
                const double adim = profil[j - 1] - profil[j + 1];
                if (adim > en_buyuk) {
                    en_buyuk = adim;
                    en_iyi = j;
                }
            }
            if (en_iyi < 0 || en_buyuk < EN_AZ_FARK)
                continue;
            // Half way up the step, between samples.
            const double ust = profil[en_iyi - 1], alt = profil[en_iyi + 1];
            const double kesir = std::clamp((profil[en_iyi] - (ust + alt) / 2) / (ust - alt + 1e-9), -0.5, 0.5);
            const cv::Point2d kenar = p + dis * (en_iyi - yaricap + kesir);
            noktalar.emplace_back(static_cast<float>(kenar.x), static_cast<float>(kenar.y));
        }
        if (noktalar.size() < ORNEK / 3)
            continue;
        cv::fitLine(noktalar, cizgiler[k], cv::DIST_HUBER, 0, 0.01, 0.01);
        olculdu[k] = true;
    }
    Dortgen ince = kaba;
    for (int i = 0; i < 4; ++i) {
        // Corner i lies on sides i - 1 and i.
        const int onceki = (i + 3) % 4;
        if (!olculdu[onceki] || !olculdu[i])
            continue;
        const auto nokta = [](const cv::Vec4f& c, double t) {
            return cv::Point2d(c[2] + t * c[0], c[3] + t * c[1]);
        };
        const std::optional<cv::Point2d> k =
            kesisim(nokta(cizgiler[onceki], 0), nokta(cizgiler[onceki], 1), nokta(cizgiler[i], 0), nokta(cizgiler[i], 1));
        if (k && std::hypot(k->x - kaba[i].x, k->y - kaba[i].y) <= 2 * arama)
            ince[i] = *k;
    }
    return ince;
}

struct Aday {
    Dortgen dortgen;
    double puan = 0;
};

// Every outline in `kenarlar` that makes a sheet-like quadrilateral, judged
// against the smoothed picture `gri`.
void adaylari_topla(const cv::Mat& kenarlar, const cv::Mat& gri, int kip, std::vector<Aday>& adaylar)
{
    std::vector<std::vector<cv::Point>> cizgiler;
    cv::findContours(kenarlar, cizgiler, kip, cv::CHAIN_APPROX_SIMPLE);
    const double foto_alani = static_cast<double>(gri.cols) * gri.rows;
    for (const auto& cizgi : cizgiler) {
        std::vector<cv::Point> zarf;
        cv::convexHull(cizgi, zarf);
        const double zarf_alani = cv::contourArea(zarf);
        if (zarf_alani < EN_AZ_ALAN * foto_alani)
            continue;
        std::vector<cv::Point> kaba;
        cv::approxPolyDP(zarf, kaba, 0.01 * cv::arcLength(zarf, true), true);
        std::vector<cv::Point2d> cokgen(kaba.begin(), kaba.end());
        const std::optional<Dortgen> d = dortgene_indir(cokgen);
        if (!d)
            continue;
        const Dortgen s = sirala(*d);
        const double alan = cokgen_alani({s.begin(), s.end()});
        if (alan > EN_COK_ALAN * foto_alani || zarf_alani / alan < EN_AZ_DOLULUK || !acilar_uygun(s))
            continue;
        const double belirginlik = kenar_belirginligi(gri, s);
        if (belirginlik < EN_AZ_KENAR)
            continue;
        adaylar.push_back({s, alan * belirginlik});
    }
}

} // namespace

std::optional<Koseler> sayfa_bul(const GriResim& foto)
{
    if (foto.en < 16 || foto.boy < 16)
        return std::nullopt;
    const cv::Mat tam(foto.boy, foto.en, CV_8UC1, const_cast<std::uint8_t*>(foto.piksel),
                      static_cast<std::size_t>(foto.adim));
    const double olcek = std::min(1.0, static_cast<double>(CALISMA_PX) / std::max(foto.en, foto.boy));
    cv::Mat kucuk;
    cv::resize(tam, kucuk, {}, olcek, olcek, cv::INTER_AREA);

    // A median keeps the sheet's edge sharp and wipes out a desk's grain.
    cv::Mat yumusak;
    cv::medianBlur(kucuk, yumusak, 7);

    std::vector<Aday> adaylar;
    // Outlines from edges: the sheet's border wherever it differs from the desk.
    cv::Mat kenarlar;
    cv::Canny(yumusak, kenarlar, 40, 110);
    cv::dilate(kenarlar, kenarlar, cv::Mat());
    adaylari_topla(kenarlar, yumusak, cv::RETR_LIST, adaylar);
    // Outlines from brightness: paper is the bright part, even where one of its
    // edges barely shows against the desk.
    cv::Mat parlak;
    cv::threshold(yumusak, parlak, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::morphologyEx(parlak, parlak, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {5, 5}));
    adaylari_topla(parlak, yumusak, cv::RETR_EXTERNAL, adaylar);

    if (adaylar.empty())
        return std::nullopt;
    const Aday& en_iyi =
        *std::max_element(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) { return a.puan < b.puan; });
    Dortgen tam_olcek;
    for (int i = 0; i < 4; ++i)
        tam_olcek[i] = {(en_iyi.dortgen[i].x + 0.5) / olcek - 0.5, (en_iyi.dortgen[i].y + 0.5) / olcek - 0.5};
    // The small copy's outline lies within a few of its pixels of the edge.
    tam_olcek = koseleri_incelt(tam, tam_olcek, 5 / olcek);
    Koseler k;
    for (int i = 0; i < 4; ++i)
        k[i] = {tam_olcek[i].x, tam_olcek[i].y};
    return k;
}

} // namespace nurvela
