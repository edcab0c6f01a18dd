/*
 * Fills the table from which the window builds its mode pages. No page exists until an entry is
 * called.
 */
#include "app/sayfa_fabrikasi.hpp"

#include "organizer/ayir_sayfasi.hpp"
#include "merge/birlestir_sayfasi.hpp"
#include "payroll/maas_sayfasi.hpp"
#include "compress/sikistir_sayfasi.hpp"

namespace nurvela {

namespace {
template <class Sayfa>
SayfaFabrikasi::Yapici yapici()
{
    // The lambda captures nothing: the page class is fixed at compile time, so one template serves
    // the four entries.
    return [](Kabuk& kabuk, QWidget* ust) -> ModSayfasi* { return new Sayfa(kabuk, ust); };
}
} // namespace

SayfaFabrikasi varsayilan_sayfa_fabrikasi()
{
    return {
        .ayir = yapici<AyirSayfasi>(),
        .birlestir = yapici<BirlestirSayfasi>(),
        .sikistir = yapici<SikistirSayfasi>(),
        .maas = yapici<MaasSayfasi>(),
    };
}

} // namespace nurvela
