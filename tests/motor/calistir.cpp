#include "calistir.hpp"

#include "fikstur.hpp"

#include "ortak/dosya.hpp"

#include <cstdlib>
#include <sys/wait.h>

namespace nurvela::test {

namespace {
std::string tirnakla(const std::string& s)
{
    std::string r = "'";
    for (char c : s)
        r += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}
} // namespace

MotorCiktisi motor_calistir(const std::vector<std::string>& argumanlar)
{
    const GeciciKlasor k("nurvela_motor_test_");
    std::string komut = tirnakla(NURVELA_MOTOR);
    for (const std::string& a : argumanlar)
        komut += " " + tirnakla(a);
    komut += " >" + tirnakla(utf8(k / "out")) + " 2>" + tirnakla(utf8(k / "err"));
    const int s = std::system(komut.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, dosya_oku(k / "out"), dosya_oku(k / "err")};
}

} // namespace nurvela::test
