// Where nurvela-onar is on POSIX systems: found as the program's modules are.

#include "pdf/onarim.hpp"

#include "ortak/modul.hpp"

namespace nurvela::pdf {

std::filesystem::path onarici_yolu()
{
    return modul_dosyasi({"nurvela-onar", NURVELA_ONARICI_YOLU}).value_or(std::filesystem::path());
}

} // namespace nurvela::pdf
