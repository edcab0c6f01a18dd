#pragma once
// The subcommands of nurvela-motor. Each takes the arguments after its own name,
// prints its result on standard output and returns the exit status; a failure is
// thrown and main turns it into the one-line Turkish message and status 1.

#include <string>
#include <vector>

namespace nurvela::motor {

using Argumanlar = std::vector<std::string>;

struct Komut {
    const char* ad;
    const char* kullanim;   // the argument line shown in the usage text
    const char* aciklama;   // one line, Turkish
    int (*calistir)(const Argumanlar&);
};

// Thrown for wrong arguments; main prints the message and the usage text.
struct KullanimHatasi {
    std::string mesaj;
};

// The table of subcommands (komutlar.cpp); each subcommand lives in its own file.
const std::vector<Komut>& komutlar();

} // namespace nurvela::motor
