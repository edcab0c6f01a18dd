#include "pdf/xmp_kucuk_resim.hpp"

#include <cctype>
#include <string_view>

namespace nurvela::pdf {
namespace {

constexpr std::string_view AD = ":Thumbnails";

bool ad_karakteri(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

} // namespace

std::string xmp_kucuk_resimsiz(std::string xmp)
{
    std::size_t ara = 0;
    while ((ara = xmp.find(AD, ara)) != std::string::npos) {
        const std::size_t sonra = ara + AD.size();
        // The opening tag: '<', a namespace prefix, ":Thumbnails", then its end or an attribute.
        std::size_t ac = ara;
        while (ac > 0 && ad_karakteri(xmp[ac - 1]))
            --ac;
        const bool etiket = ac > 0 && ac < ara && xmp[ac - 1] == '<' && sonra < xmp.size() &&
                            (xmp[sonra] == '>' || std::isspace(static_cast<unsigned char>(xmp[sonra])));
        if (!etiket) {
            ara = sonra;
            continue;
        }
        const std::string kapanis = "</" + xmp.substr(ac, ara - ac) + std::string(AD) + ">";
        const std::size_t son = xmp.find(kapanis, sonra);
        if (son == std::string::npos)
            break; // not closed: the packet is left as it is from here on
        const std::size_t bitis = son + kapanis.size();
        // Only an array of images goes, with the indentation of its line.
        if (xmp.substr(sonra, son - sonra).find("GImg:image") == std::string::npos) {
            ara = bitis;
            continue;
        }
        std::size_t bas = ac - 1;
        while (bas > 0 && (xmp[bas - 1] == ' ' || xmp[bas - 1] == '\t'))
            --bas;
        xmp.erase(bas, bitis - bas);
        ara = bas;
    }
    return xmp;
}

} // namespace nurvela::pdf
