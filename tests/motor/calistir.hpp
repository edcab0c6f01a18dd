#pragma once
// Runs nurvela-motor as a whole process and collects what it printed.

#include "program_calistir.hpp"

#include <string>
#include <vector>

namespace nurvela::test {

SurecCiktisi motor_calistir(const std::vector<std::string>& argumanlar);

} // namespace nurvela::test
