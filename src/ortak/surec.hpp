#pragma once
// Runs an outside program as a child process: the arguments go to it as a list,
// never through a shell, so no file name can change what runs. Its standard output
// and error are captured, and it is killed when it outlives its time.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nurvela {

struct SurecCiktisi {
    std::string cikti;       // standard output (at most the first MiB is kept)
    std::string hata_ciktisi; // standard error (likewise)
    int cikis_kodu = -1;      // the exit status; -1 when a signal ended the program
};

// Where the program runs and what it finds in its environment, when the caller's
// own will not do.
struct SurecOrtami {
    std::filesystem::path klasor; // working folder; empty: the caller's
    std::vector<std::pair<std::string, std::string>> degiskenler; // set over the caller's environment
};

// The program could not be started.
class SurecBaslatilamadi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program did not end in time; it and everything it started were killed.
class SurecZamanAsimi : public std::runtime_error {
public:
    explicit SurecZamanAsimi(std::chrono::milliseconds sure);
};

// `argumanlar[0]` is the program's full path; every argument is UTF-8. Waits for the
// program to end, at most `sure`. The conversions judge the programs they run by the
// files they leave, not by the exit status; the tests look at both.
SurecCiktisi surec_calistir(const std::vector<std::string>& argumanlar, std::chrono::milliseconds sure,
                            const SurecOrtami& ortam = {});

// For the system's implementations: appends what the program wrote, keeping at most
// the first MiB of each output so a chatty program cannot fill the memory.
void ciktiya_ekle(std::string& hedef, const char* veri, std::size_t n);

} // namespace nurvela
