// Draws the program's icon at build time, from one list of shapes: two sheets of
// paper, the front one blue with a folded corner and a few lines of "text". The
// same shapes are written as an SVG (the scalable icon), painted into PNGs at the
// icon theme's sizes, and into p_logo.ico, which the window shows from beside the
// program. Usage: ikon_ciz <folder> <png size>...

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int BIRIM = 64; // the shapes' coordinates are in a 64 x 64 square

struct Sekil {
    std::vector<QPointF> noktalar;
    bool kapali;       // a closed outline, filled with `dolgu`; otherwise a line
    const char* dolgu; // unused for a line
    const char* cizgi;
    double kalinlik;
};

const std::vector<Sekil>& sekiller()
{
    static const std::vector<Sekil> s = {
        // the sheet behind
        {{{22, 4}, {56, 4}, {56, 46}, {22, 46}}, true, "#AED6F1", "#1F5F8B", 2},
        // the sheet in front, its corner folded
        {{{8, 16}, {34, 16}, {46, 28}, {46, 60}, {8, 60}}, true, "#2980B9", "#1F5F8B", 2},
        {{{34, 16}, {34, 28}, {46, 28}}, true, "#AED6F1", "#1F5F8B", 2},
        // its lines of text
        {{{15, 37}, {38, 37}}, false, nullptr, "#FFFFFF", 4},
        {{{15, 45}, {38, 45}}, false, nullptr, "#FFFFFF", 4},
        {{{15, 53}, {29, 53}}, false, nullptr, "#FFFFFF", 4},
    };
    return s;
}

QImage resim(int boyut)
{
    QImage r(boyut, boyut, QImage::Format_ARGB32);
    r.fill(Qt::transparent);
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boyut / double(BIRIM), boyut / double(BIRIM));
    for (const Sekil& s : sekiller()) {
        p.setPen(QPen(QColor(s.cizgi), s.kalinlik, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(s.kapali ? QBrush(QColor(s.dolgu)) : QBrush(Qt::NoBrush));
        QPainterPath yol;
        yol.moveTo(s.noktalar.front());
        for (std::size_t i = 1; i < s.noktalar.size(); ++i)
            yol.lineTo(s.noktalar[i]);
        if (s.kapali)
            yol.closeSubpath();
        p.drawPath(yol);
    }
    return r;
}

std::string svg()
{
    const std::string b = std::to_string(BIRIM);
    std::string m = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + b + "\" height=\"" + b +
                    "\" viewBox=\"0 0 " + b + " " + b + "\">\n";
    for (const Sekil& s : sekiller()) {
        std::string d;
        for (const QPointF& n : s.noktalar)
            d += (d.empty() ? "M" : " L") + std::to_string(int(n.x())) + " " + std::to_string(int(n.y()));
        if (s.kapali)
            d += " Z";
        m += "  <path d=\"" + d + "\" fill=\"" + (s.kapali ? s.dolgu : "none") + "\" stroke=\"" + s.cizgi +
             "\" stroke-width=\"" + std::to_string(int(s.kalinlik)) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    return m + "</svg>\n";
}

bool yaz(const QImage& r, const QString& yol, const char* bicim)
{
    QImageWriter yazici(yol, bicim);
    if (yazici.write(r))
        return true;
    std::fprintf(stderr, "ikon_ciz: %s: %s\n", qPrintable(yol), qPrintable(yazici.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ikon_ciz <folder> <png size>...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    const QString klasor = QString::fromLocal8Bit(argv[1]) + '/';

    std::ofstream svg_dosyasi(klasor.toStdString() + "nurvela.svg", std::ios::binary);
    svg_dosyasi << svg();
    bool tamam = bool(svg_dosyasi) && yaz(resim(64), klasor + "p_logo.ico", "ico");
    for (int i = 2; i < argc; ++i) {
        const int boyut = QByteArray(argv[i]).toInt();
        tamam = yaz(resim(boyut), klasor + QStringLiteral("nurvela-%1.png").arg(boyut), "png") && tamam;
    }
    return tamam ? 0 : 1;
}
