#pragma once
// Runs nurvela-motor as a whole process and collects what it printed.

#include "program_calistir.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace nurvela::test {

SurecCiktisi motor_calistir(const std::vector<std::string>& argumanlar, const SurecOrtami& ortam = {});

// Where the build put nurvela-motor.
std::filesystem::path motor_yolu();

} // namespace nurvela::test
