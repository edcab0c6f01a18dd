#pragma once
// Which class builds each mode page. The window asks this table instead of
// naming the classes, so a test can put recording pages in their place and a
// mode's real page replaces its placeholder here with a one-line change.

#include "app/mod_sayfasi.hpp"

#include <functional>

namespace nurvela {

struct SayfaFabrikasi {
    using Yapici = std::function<ModSayfasi*(Kabuk&, QWidget* ust)>;   // the parent owns the page
    Yapici ayir, birlestir, sikistir, maas;
};

SayfaFabrikasi varsayilan_sayfa_fabrikasi();

} // namespace nurvela
