// Text pages: lines measured with the font's own advances, wrapped and cut into
// pages here, each page then written by the PDF layer in that font.

#include "donusturucu/metin.hpp"
#include "donusturucu/metin_modulu.hpp"
#include "pdf/kayit.hpp"
#include "pdf/metin_sayfasi.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace nurvela {
namespace {

std::u32string kullanilan_karakterler(const std::vector<std::u32string>& satirlar)
{
    std::u32string k = U" ?";
    std::unordered_set<char32_t> goruldu;
    for (const std::u32string& s : satirlar)
        for (const char32_t c : s)
            if (goruldu.insert(c).second)
                k.push_back(c);
    return k;
}

pdf::MetinFontu font_koy(pdf::Belge& belge, const std::optional<std::filesystem::path>& yazi_tipi,
                         const std::vector<std::u32string>& satirlar)
{
    if (!yazi_tipi)
        return pdf::MetinFontu::helvetica(belge);
    // Only the glyphs the text uses go into the file: a page of text then carries
    // kilobytes of font, not the whole of it.
    return pdf::MetinFontu::gomulu(belge, metin_modulu().alt_kume(*yazi_tipi, kullanilan_karakterler(satirlar)));
}

} // namespace

MetinSayfalari metin_sayfalari_yaz(const std::vector<std::u32string>& satirlar,
                                   const std::optional<std::filesystem::path>& yazi_tipi,
                                   const std::filesystem::path& hedef)
{
    pdf::Belge belge = pdf::Belge::yeni();
    pdf::MetinFontu font = font_koy(belge, yazi_tipi, satirlar);

    const double ust = font.yukselen() * METIN_PUNTO;
    pdf::MetinDuzeni duzen;
    duzen.sayfa_en = 595;
    duzen.sayfa_boy = 842;
    duzen.punto = METIN_PUNTO;
    duzen.satir_araligi = ust - font.alcalan() * METIN_PUNTO;
    duzen.x = METIN_KENAR;
    duzen.y = 842.0 - METIN_KENAR - ust;
    // Printed lines that fit into the 742 pt of the text rectangle.
    const int kapasite = std::max(1, static_cast<int>(std::floor(METIN_ALAN_BOY / duzen.satir_araligi)));

    const GenislikOlcer olc = [&](char32_t c) { return font.ilerleme(c) * METIN_PUNTO; };
    Sayfalayici sayfalayici(
        satirlar, [&](std::u32string_view satir) { return satiri_kir(satir, olc); }, kapasite);

    MetinSayfalari sonuc;
    while (!sayfalayici.bitti() && sonuc.sayfa < METIN_SAYFA_SINIRI) {
        pdf::metin_sayfasi_ekle(belge, font, duzen, sayfalayici.sonraki_sayfa());
        ++sonuc.sayfa;
    }
    sonuc.eksik_satir = sayfalayici.kalan_satir();
    if (sonuc.eksik_satir > 0)
        belge.bilgi_yaz(EKSIK_SATIR_ANAHTARI, std::to_string(sonuc.eksik_satir));
    pdf::kaydet(belge, hedef, pdf::KayitAyari::sikistirilmis(3));
    return sonuc;
}

} // namespace nurvela
