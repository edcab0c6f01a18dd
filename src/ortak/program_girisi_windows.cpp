#include "ortak/program_girisi.hpp"

#include "ortak/genis_metin.hpp"

#include <windows.h>

#include <string>
#include <vector>

namespace nurvela {

int utf8_argumanlarla_calistir(int argc, wchar_t** argv, ProgramGovdesi govde)
{
    // What the program prints is UTF-8; the console shows it as such only when
    // told so (a redirected output gets the bytes as they are either way).
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> metinler;
    metinler.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        metinler.push_back(utf8_metin(argv[i]));
    std::vector<char*> argumanlar;
    for (std::string& m : metinler)
        argumanlar.push_back(m.data());
    argumanlar.push_back(nullptr);
    return govde(argc, argumanlar.data());
}

} // namespace nurvela
