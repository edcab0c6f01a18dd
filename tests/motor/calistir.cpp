#include "calistir.hpp"

namespace nurvela::test {

SurecCiktisi motor_calistir(const std::vector<std::string>& argumanlar)
{
    std::vector<std::string> tam{NURVELA_MOTOR};
    tam.insert(tam.end(), argumanlar.begin(), argumanlar.end());
    return program_calistir(std::move(tam));
}

} // namespace nurvela::test
