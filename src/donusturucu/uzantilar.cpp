#include "donusturucu/uzantilar.hpp"

#include "ortak/dosya.hpp"

namespace nurvela {

const std::vector<std::string> RESIM_UZANTILARI = {".jpg", ".jpeg", ".jfif", ".png", ".bmp",
                                                   ".gif", ".tif",  ".tiff", ".webp", ".heic"};
const std::vector<std::string> WORD_UZANTILARI = {".docx", ".doc", ".rtf", ".odt"};
const std::vector<std::string> SUNUM_UZANTILARI = {".pptx", ".ppt", ".odp"};
const std::vector<std::string> METIN_UZANTILARI = {".txt"};

namespace {

std::vector<std::string> hepsi()
{
    std::vector<std::string> v = {".pdf"};
    for (const auto* tablo : {&RESIM_UZANTILARI, &WORD_UZANTILARI, &SUNUM_UZANTILARI, &METIN_UZANTILARI})
        v.insert(v.end(), tablo->begin(), tablo->end());
    return v;
}

std::string filtre(const std::vector<std::string>& uzantilar)
{
    std::string f;
    for (const std::string& u : uzantilar)
        f += (f.empty() ? "*" : " *") + u;
    return f;
}

bool sonu_mu(const std::string& metin, const std::string& son)
{
    return metin.size() >= son.size() && metin.compare(metin.size() - son.size(), son.size(), son) == 0;
}

bool icinde(const std::vector<std::string>& tablo, const std::string& u)
{
    for (const std::string& x : tablo)
        if (x == u)
            return true;
    return false;
}

} // namespace

const std::vector<std::string> DESTEKLENEN_UZANTILAR = hepsi();
const std::string DIYALOG_FILTRESI = filtre(DESTEKLENEN_UZANTILAR);

std::string kucuk_harf(std::string metin)
{
    for (char& c : metin)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return metin;
}

bool UzantiTablolari::kabul_eder(const std::filesystem::path& yol) const
{
    const std::string ad = kucuk_harf(utf8(yol));
    for (const std::string& u : desteklenen)
        if (sonu_mu(ad, u))
            return true;
    return false;
}

const UzantiTablolari& uzanti_tablolari(bool donusturucu_var)
{
    static const UzantiTablolari tam{RESIM_UZANTILARI, WORD_UZANTILARI,       SUNUM_UZANTILARI,
                                     METIN_UZANTILARI, DESTEKLENEN_UZANTILAR, DIYALOG_FILTRESI};
    static const UzantiTablolari yalniz_pdf{{}, {}, {}, {}, {".pdf"}, "*.pdf"};
    return donusturucu_var ? tam : yalniz_pdf;
}

std::string uzanti(const std::filesystem::path& yol)
{
    const std::string ad = utf8(yol.filename());
    const std::size_t ilk = ad.find_first_not_of('.');
    if (ilk == std::string::npos)
        return {};
    const std::size_t nokta = ad.rfind('.');
    if (nokta == std::string::npos || nokta < ilk)
        return {};
    return ad.substr(nokta);
}

std::optional<std::string> tur_bul(const std::filesystem::path& yol)
{
    const std::string u = kucuk_harf(uzanti(yol));
    if (u.empty())
        return std::nullopt;
    if (u == ".pdf")
        return "pdf";
    if (icinde(RESIM_UZANTILARI, u))
        return "resim";
    if (icinde(WORD_UZANTILARI, u))
        return "word";
    if (icinde(SUNUM_UZANTILARI, u))
        return "sunum";
    if (icinde(METIN_UZANTILARI, u))
        return "metin";
    return std::nullopt;
}

} // namespace nurvela
