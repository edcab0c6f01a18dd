// foto_yap HEDEF.jpg EN BOY TOHUM: a photo-like JPEG (a colour gradient with
// grain and a few soft shapes) for the conversion benchmark. libvips streams it
// out, so even a 12000 x 9000 picture takes little memory and a few seconds.

#include <vips/vips8>

#include <cstdio>
#include <string>

using vips::VImage;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "Kullanım: foto_yap HEDEF.jpg EN BOY TOHUM\n");
        return 2;
    }
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    const int en = std::stoi(argv[2]), boy = std::stoi(argv[3]), tohum = std::stoi(argv[4]);
    const VImage xy = VImage::xyz(en, boy);
    const VImage x = xy[0] / static_cast<double>(en), y = xy[1] / static_cast<double>(boy);
    // Soft waves whose phase depends on the seed, so each photo differs.
    const VImage dalga = ((x * (6.0 + tohum) + y * 4.0).sin() * 40.0);
    const VImage renk =
        VImage::bandjoin({x * 160.0 + 40.0 + dalga, y * 120.0 + 60.0 - dalga, (x + y) * 90.0 + 50.0});
    const VImage gren = VImage::gaussnoise(en, boy, VImage::option()->set("sigma", 14.0)->set("mean", 0.0)->set("seed", tohum));
    (renk + gren)
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB))
        .jpegsave(argv[1], VImage::option()->set("Q", 92));
    vips_shutdown();
    return 0;
}
