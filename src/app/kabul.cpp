#include "app/kabul.hpp"

#include "app/baslangic.hpp"
#include "app/diyaloglar.hpp"

namespace nurvela {

bool donusturucu_var()
{
    return baslangic().DONUSTURUCU_HATASI.empty();
}

bool uzantisi_mi(const std::filesystem::path& yol, const char* uzanti)
{
    return qyol(yol).toLower().endsWith(QLatin1String(uzanti));
}

bool desteklenen_dosya_mi(const std::filesystem::path& yol)
{
    return uzantisi_mi(yol, ".pdf");
}

} // namespace nurvela
