/*
 * Puts the engine's path, taken from NURVELA_MOTOR, before the given arguments and runs the result
 * as one process.
 */
#include "calistir.hpp"

namespace nurvela::test {

SurecCiktisi motor_calistir(const std::vector<std::string>& argumanlar, const SurecOrtami& ortam)
{
    std::vector<std::string> tam{NURVELA_MOTOR};
    tam.insert(tam.end(), argumanlar.begin(), argumanlar.end());
    return program_calistir(std::move(tam), ortam);
}

std::filesystem::path motor_yolu()
{
    return NURVELA_MOTOR;
}

} // namespace nurvela::test
