#pragma once
// Small helpers of the Office and LibreOffice tests: bounded waiting, stand-in
// programs for soffice written at test time, and environment variables set for
// one test.

#include "fikstur.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace nurvela::test {

// Waits until `kosul` holds, at most `sure`; true when it came to hold.
template <class Kosul>
bool bekle_ki(Kosul kosul, std::chrono::milliseconds sure = std::chrono::seconds(10))
{
    const auto son = std::chrono::steady_clock::now() + sure;
    while (!kosul()) {
        if (std::chrono::steady_clock::now() >= son)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A shell script standing in for soffice. It finds the system's tools itself,
// since tests narrow PATH to decide which soffice is found.
inline std::filesystem::path program_yaz(const std::filesystem::path& yol, const std::string& govde)
{
    std::filesystem::create_directories(yol.parent_path());
    dosya_yaz(yol, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + govde + "\n");
    std::filesystem::permissions(yol, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    return yol;
}

// A soffice stand-in that records its arguments in "argumanlar.txt" beside itself and
// leaves a small PDF where LibreOffice would: positions 8 and 9 of the fixed command
// line are the output folder and the source.
inline const char* const PDF_BIRAKAN =
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/argumanlar.txt\"\n"
    "ad=$(basename \"$9\"); printf '%%PDF-1.4 sahte' > \"$8/${ad%.*}.pdf\"";

inline std::vector<std::string> satirlar(const std::filesystem::path& yol)
{
    std::vector<std::string> s;
    std::istringstream akis(dosya_oku(yol));
    for (std::string satir; std::getline(akis, satir);)
        s.push_back(satir);
    return s;
}

// Sets an environment variable for one test and puts the old value back.
class OrtamDegiskeni {
public:
    OrtamDegiskeni(const char* ad, const std::string& deger) : ad_(ad)
    {
        if (const char* eski = std::getenv(ad))
            eski_ = eski;
        koy(ad, deger.c_str());
    }
    ~OrtamDegiskeni() { koy(ad_, eski_ ? eski_->c_str() : nullptr); }
    OrtamDegiskeni(const OrtamDegiskeni&) = delete;
    OrtamDegiskeni& operator=(const OrtamDegiskeni&) = delete;

private:
    // Sets `ad` to `deger`, or removes it when `deger` is null.
    static void koy(const char* ad, const char* deger)
    {
#ifdef _WIN32
        _putenv_s(ad, deger ? deger : ""); // an empty value removes it
#else
        if (deger)
            ::setenv(ad, deger, 1);
        else
            ::unsetenv(ad);
#endif
    }

    const char* ad_;
    std::optional<std::string> eski_;
};

} // namespace nurvela::test
