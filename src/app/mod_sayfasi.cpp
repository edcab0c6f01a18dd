/*
 * Keeps a reference to the shell, which must outlive the page.
 */
#include "app/mod_sayfasi.hpp"

#include "app/stil.hpp"

namespace nurvela {

ModSayfasi::ModSayfasi(Kabuk& kabuk, QWidget* ust) : QFrame(ust), kabuk_(kabuk)
{
    zemin_boya(this, RENK.sayfa_bg);
}

} // namespace nurvela
