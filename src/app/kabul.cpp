/*
 * Decides which files are accepted and runs the dialogs that choose them. The converter's start-up
 * error selects the tables, and the drop check and the open dialog's filter both read those, so
 * they name the same kinds.
 */
#include "app/kabul.hpp"

#include "app/baslangic.hpp"
#include "app/diyaloglar.hpp"
#include "app/kabuk.hpp"

namespace nurvela {

bool donusturucu_var()
{
    return baslangic().DONUSTURUCU_HATASI.empty();
}

const UzantiTablolari& kabul_tablolari()
{
    return uzanti_tablolari(donusturucu_var());
}

bool uzantisi_mi(const std::filesystem::path& yol, const char* uzanti)
{
    // Only the path is lower-cased, so `uzanti` must be lower-case already: "A.PDF" matches ".pdf"
    // but not ".PDF".
    return qyol(yol).toLower().endsWith(QLatin1String(uzanti));
}

bool desteklenen_dosya_mi(const std::filesystem::path& yol)
{
    return kabul_tablolari().kabul_eder(yol);
}

std::vector<std::filesystem::path> evrak_sec(Kabuk& kabuk)
{
    const QString filtre = QStringLiteral("Desteklenen Evraklar (%1);;Tüm Dosyalar (*.*)")
                               .arg(QString::fromStdString(kabul_tablolari().diyalog_filtresi));
    std::vector<std::filesystem::path> secilenler =
        kabuk.diyaloglar().dosyalari_sec(kabuk.pencere(), QStringLiteral("Evrak Ekle"), kabuk._son_klasor(), filtre);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!secilenler.empty())
        kabuk._son_klasor_yaz(secilenler.front());
    return secilenler;
}

std::optional<std::filesystem::path> pdf_kayit_yeri_sec(Kabuk& kabuk, const QString& baslik,
                                                       const QString& onerilen_ad)
{
    std::optional<std::filesystem::path> hedef = kabuk.diyaloglar().kayit_yeri_sec(
        kabuk.pencere(), baslik, kabuk._son_klasor(), onerilen_ad, QStringLiteral("PDF Dosyası (*.pdf)"));
    if (!hedef)
        return std::nullopt;
    // "rapor" becomes "rapor.pdf", while "rapor.v2" counts as having an extension and stays as
    // typed.
    if (!hedef->has_extension())
        *hedef += ".pdf";
    kabuk._son_klasor_yaz(*hedef);
    return hedef;
}

} // namespace nurvela
