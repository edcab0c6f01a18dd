#include "ortak/surum.hpp"

namespace nurvela {

std::string surum_satiri()
{
    // NURVELA_SURUMU and NURVELA_KAYNAK_ADRESI come from the build, on this file alone.
    return std::string("Nurvela ") + NURVELA_SURUMU + " — GNU AGPL 3.0 — kaynak kodu: " + NURVELA_KAYNAK_ADRESI;
}

} // namespace nurvela
