/*
 * Checks that there is a program to run, turns a bare name into a full path, and hands the list to
 * surec_calistir; a first argument containing a slash is passed on unchanged.
 */
#include "program_calistir.hpp"

#include "donusturucu/ofis/sistem_arama.hpp"

#include <chrono>
#include <stdexcept>

namespace nurvela::test {

SurecCiktisi program_calistir(std::vector<std::string> argumanlar, const SurecOrtami& ortam)
{
    if (argumanlar.empty())
        throw std::invalid_argument("program_calistir: no program");
    if (argumanlar[0].find('/') == std::string::npos) {
        const auto yol = program_ara(argumanlar[0]);
        if (!yol)
            throw std::runtime_error(argumanlar[0] + " is not on PATH");
        argumanlar[0] = yol->string();
    }
    return surec_calistir(argumanlar, std::chrono::minutes(5), ortam);
}

} // namespace nurvela::test
