#pragma once
// Finding LibreOffice, once per converter: along PATH ("soffice", then
// "soffice.exe"), in the two Program Files folders, then through the registry
// value its Windows installer writes. A search that found nothing is not repeated,
// so installing LibreOffice while the program runs has no effect until a restart.

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace nurvela {

// Every place LibreOffice may be, in the order they are tried (unchecked).
std::vector<std::filesystem::path> libreoffice_adaylari();

class LibreOfficeArayici {
public:
    // The first candidate that is an existing regular file, or none. The search runs
    // once, as one step under its own lock: a caller arriving meanwhile waits for it.
    std::optional<std::filesystem::path> bul();

private:
    std::mutex kilit_;
    bool arandi_ = false;
    std::optional<std::filesystem::path> libre_yolu_;
};

} // namespace nurvela
