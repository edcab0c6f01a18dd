// Saving the pool: every page in one merged PDF, or one PDF per page.

#include "organizer/ayir_sayfasi.hpp"

namespace nurvela {

void AyirSayfasi::_ayir_birlestir_kaydet()
{
    if (_ayir_verileri.empty()) {
        kabuk_.toast(QStringLiteral("Havuz boş!"), RENK.uyari);
        return;
    }
}

void AyirSayfasi::_ayir_ayri_kaydet()
{
    if (_ayir_verileri.empty()) {
        kabuk_.toast(QStringLiteral("Havuz boş!"), RENK.uyari);
        return;
    }
}

} // namespace nurvela
