#pragma once
// Runs nurvela-motor as a whole process and collects what it printed.

#include <string>
#include <vector>

namespace nurvela::test {

struct MotorCiktisi {
    int durum = -1;        // exit status
    std::string cikti;     // standard output
    std::string hata;      // standard error
};

MotorCiktisi motor_calistir(const std::vector<std::string>& argumanlar);

} // namespace nurvela::test
