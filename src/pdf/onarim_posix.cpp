// Where nurvela-onar is on POSIX systems: found as the program's modules are
// (beside the program, in the installed layout's module folder, or, for a program
// inside the build tree, where the build put it).

#include "pdf/onarim.hpp"

#include "ortak/modul.hpp"

namespace nurvela::pdf {

std::filesystem::path onarici_yolu()
{
    return modul_dosyasi({"nurvela-onar", NURVELA_ONARICI_YOLU, NURVELA_DERLEME_AGACI})
        .value_or(std::filesystem::path());
}

} // namespace nurvela::pdf
