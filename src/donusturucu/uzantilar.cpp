/*
 * Holds the extension tables and answers questions about paths from them. The table in
 * dosya_turleri ties each kind to its name and extensions; the combined list, the dialog filter,
 * tur_adi and tur_bul all derive from it, so a new kind is entered there. The namespace-level
 * tables are built in the order they are written, and the later ones read the earlier.
 */
#include "donusturucu/uzantilar.hpp"

#include "ortak/dosya.hpp"

namespace nurvela {

const std::vector<std::string> RESIM_UZANTILARI = {".jpg", ".jpeg", ".jfif", ".png", ".bmp",
                                                   ".gif", ".tif",  ".tiff", ".webp", ".heic"};
const std::vector<std::string> WORD_UZANTILARI = {".docx", ".doc", ".rtf", ".odt"};
const std::vector<std::string> SUNUM_UZANTILARI = {".pptx", ".ppt", ".odp"};
const std::vector<std::string> METIN_UZANTILARI = {".txt"};

namespace {

const std::vector<std::string> PDF_UZANTILARI = {".pdf"};

std::vector<std::string> hepsi()
{
    std::vector<std::string> v;
    for (const DosyaTuruBilgisi& b : dosya_turleri())
        v.insert(v.end(), b.uzantilar->begin(), b.uzantilar->end());
    return v;
}

std::string filtre(const std::vector<std::string>& uzantilar)
{
    // The separator depends on whether anything is written yet: ".pdf" and ".jpg" give "*.pdf
    // *.jpg".
    std::string f;
    for (const std::string& u : uzantilar)
        f += (f.empty() ? "*" : " *") + u;
    return f;
}

bool sonu_mu(const std::string& metin, const std::string& son)
{
    // The length test comes first, since the unsigned subtraction would wrap for a text shorter
    // than the ending.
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

// Built at start-up by reading the vectors above through pointers, so it must stay below them, and
// the filter below it.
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
    // Holds copies of the tables, made on the first call with true, so that call must come after
    // the tables above are built.
    static const UzantiTablolari tam{RESIM_UZANTILARI, WORD_UZANTILARI,       SUNUM_UZANTILARI,
                                     METIN_UZANTILARI, DESTEKLENEN_UZANTILAR, DIYALOG_FILTRESI};
    static const UzantiTablolari yalniz_pdf{{}, {}, {}, {}, {".pdf"}, "*.pdf"};
    return donusturucu_var ? tam : yalniz_pdf;
}

std::string uzanti(const std::filesystem::path& yol)
{
    const std::string ad = utf8(yol.filename());
    // The first character that is not a dot marks where the real name begins; a name made only of
    // dots has no extension.
    const std::size_t ilk = ad.find_first_not_of('.');
    if (ilk == std::string::npos)
        return {};
    const std::size_t nokta = ad.rfind('.');
    // For ".pdf" the last dot is at 0 and the name begins at 1, so there is no extension; for
    // ".a.pdf" the dot at 2 lies past 1 and ".pdf" is returned.
    if (nokta == std::string::npos || nokta < ilk)
        return {};
    return ad.substr(nokta);
}

const std::vector<DosyaTuruBilgisi>& dosya_turleri()
{
    // The order here sets the order of the combined list and of the dialog filter.
    static const std::vector<DosyaTuruBilgisi> tablo = {
        {DosyaTuru::pdf, "pdf", &PDF_UZANTILARI},       {DosyaTuru::resim, "resim", &RESIM_UZANTILARI},
        {DosyaTuru::word, "word", &WORD_UZANTILARI},    {DosyaTuru::sunum, "sunum", &SUNUM_UZANTILARI},
        {DosyaTuru::metin, "metin", &METIN_UZANTILARI},
    };
    return tablo;
}

std::string_view tur_adi(DosyaTuru tur)
{
    for (const DosyaTuruBilgisi& b : dosya_turleri())
        if (b.tur == tur)
            return b.ad;
    return {};
}

std::optional<DosyaTuru> tur_bul(const std::filesystem::path& yol)
{
    const std::string u = kucuk_harf(uzanti(yol));
    if (u.empty())
        return std::nullopt;
    for (const DosyaTuruBilgisi& b : dosya_turleri())
        if (icinde(*b.uzantilar, u))
            return b.tur;
    return std::nullopt;
}

} // namespace nurvela
