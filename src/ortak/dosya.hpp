#pragma once
// File helpers every subsystem shares: UTF-8 path conversion (MuPDF takes UTF-8
// names on every system) and writing through a temporary name, so that a failed
// write never leaves a half-written file where a good one stood.

#include <filesystem>
#include <string>

namespace nurvela {

std::string utf8(const std::filesystem::path& yol);
std::filesystem::path utf8_yol(const std::string& metin);

// A name beside `hedef` that nothing uses yet: ".<name>.<6 hex>.tmp".
std::filesystem::path gecici_ad(const std::filesystem::path& hedef);

// Moves a finished file into place, replacing what stands there. Works across
// file systems (copies beside the target first, then renames). On failure the
// target is untouched and the exception (std::filesystem::filesystem_error) propagates.
void yerine_tasi(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// Copies `kaynak` over `hedef` through a temporary name beside it, keeping the
// source's modification time. On failure the target is untouched.
void kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// Six random lowercase hex digits, as used in the program's temporary names.
std::string rastgele_hex6();

// A new empty folder "<onek><6 hex>" under the system's temporary folder,
// removed with everything in it when the object goes (failures to remove are
// ignored: the folder is scratch space).
class GeciciKlasor {
public:
    explicit GeciciKlasor(const std::string& onek = "nurvela_");
    ~GeciciKlasor();
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    const std::filesystem::path& yol() const { return yol_; }
    std::filesystem::path operator/(const std::string& ad) const { return yol_ / utf8_yol(ad); }

private:
    std::filesystem::path yol_;
};

} // namespace nurvela
