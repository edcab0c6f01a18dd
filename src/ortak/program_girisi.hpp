#pragma once
// The command-line programs' entry point. The programs work in UTF-8 inside. On
// Windows a narrow main() gets its arguments in the ANSI code page, where a name
// like "ağaç_şİı.pdf" cannot be read back as UTF-8 (std::filesystem refuses it):
// there wmain takes the wide arguments, converts them to UTF-8 and sets the
// console's output to UTF-8 before the program's body runs. Elsewhere the
// arguments already are UTF-8 and main passes them on as they are.
//
// A program defines `int govde(int argc, char** argv)` and writes
// NURVELA_PROGRAM_GIRISI(govde) once. With MinGW the program links with -municode.

namespace nurvela {

using ProgramGovdesi = int (*)(int argc, char** argv);

#ifdef _WIN32
int utf8_argumanlarla_calistir(int argc, wchar_t** argv, ProgramGovdesi govde);
#endif

} // namespace nurvela

#ifdef _WIN32
#define NURVELA_PROGRAM_GIRISI(govde)                                                                          \
    int wmain(int argc, wchar_t** argv) { return ::nurvela::utf8_argumanlarla_calistir(argc, argv, govde); }
#else
#define NURVELA_PROGRAM_GIRISI(govde)                                                                          \
    int main(int argc, char** argv) { return govde(argc, argv); }
#endif
