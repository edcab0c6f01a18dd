// Draws the program's icon, p_logo.ico, at build time: a blue sheet with a folded
// corner and a few lines of "text". Usage: ikon_ciz <output.ico>

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

static QImage ciz(int boyut)
{
    QImage resim(boyut, boyut, QImage::Format_ARGB32);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boyut / 64.0, boyut / 64.0);

    QPainterPath sayfa;
    sayfa.moveTo(12, 4);
    sayfa.lineTo(40, 4);
    sayfa.lineTo(54, 18);
    sayfa.lineTo(54, 60);
    sayfa.lineTo(12, 60);
    sayfa.closeSubpath();
    p.setPen(QPen(QColor("#1F5F8B"), 2));
    p.setBrush(QColor("#2980b9"));
    p.drawPath(sayfa);

    QPainterPath kivrim;
    kivrim.moveTo(40, 4);
    kivrim.lineTo(40, 18);
    kivrim.lineTo(54, 18);
    kivrim.closeSubpath();
    p.setBrush(QColor("#AED6F1"));
    p.drawPath(kivrim);

    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    for (int y : {28, 38, 48})
        p.drawLine(20, y, y == 48 ? 36 : 46, y);
    return resim;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ikon_ciz <output.ico>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QImageWriter yazici(QString::fromLocal8Bit(argv[1]), "ico");
    if (!yazici.write(ciz(64))) {
        std::fprintf(stderr, "ikon_ciz: %s\n", qPrintable(yazici.errorString()));
        return 1;
    }
    return 0;
}
