#pragma once
// Starting a program from a test (qpdf, heif-enc, the project's own programs)
// through the program's own child-process runner: an argument list, never a shell
// line, so no file name is ever read as a command, and a time limit.

#include "ortak/surec.hpp"

#include <string>
#include <vector>

namespace nurvela::test {

// `argumanlar[0]` is a full path or a name looked up along PATH. Throws when the
// program is not found, cannot be started or runs for more than five minutes.
SurecCiktisi program_calistir(std::vector<std::string> argumanlar, const SurecOrtami& ortam = {});

} // namespace nurvela::test
