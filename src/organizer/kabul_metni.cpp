/*
 * Walks a fixed, ordered set of groups over the caller's extension tables; the overload without
 * arguments only supplies kabul_tablolari().
 */
#include "organizer/kabul_metni.hpp"

#include "app/kabul.hpp"

#include <QStringList>

namespace nurvela {

QString desteklenen_dosya_metni(const UzantiTablolari& t)
{
    static const std::vector<std::string> PDF = {".pdf"};
    const struct {
        const char* ad;
        // A reference, so no list is copied; PDF and t outlive the array.
        const std::vector<std::string>& uzantilar;
    } gruplar[] = {{"PDF", PDF}, {"Resim", t.resim}, {"Word", t.word}, {"Sunum", t.sunum}, {"Metin", t.metin}};
    QStringList satirlar;
    for (const auto& g : gruplar) {
        if (g.uzantilar.empty())
            continue;
        QStringList adlar;
        // front() needs a non-empty extension; ".pdf" gives "pdf", one without a dot stays whole.
        for (const std::string& u : g.uzantilar)
            adlar << QString::fromStdString(u.substr(u.front() == '.' ? 1 : 0));
        // "PDF" gains four spaces and "Resim" two, so the separators line up.
        satirlar << QStringLiteral("  ") + QString::fromLatin1(g.ad).leftJustified(7) + QStringLiteral("· ") +
                        adlar.join(' ');
    }
    return satirlar.join('\n');
}

QString desteklenen_dosya_metni()
{
    return desteklenen_dosya_metni(kabul_tablolari());
}

} // namespace nurvela
