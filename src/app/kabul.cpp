#include "app/kabul.hpp"

#include "app/baslangic.hpp"
#include "app/diyaloglar.hpp"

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
    return qyol(yol).toLower().endsWith(QLatin1String(uzanti));
}

bool desteklenen_dosya_mi(const std::filesystem::path& yol)
{
    return kabul_tablolari().kabul_eder(yol);
}

} // namespace nurvela
