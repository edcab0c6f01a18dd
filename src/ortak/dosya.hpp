#pragma once
// File helpers every subsystem shares: UTF-8 path conversion (MuPDF takes UTF-8
// names on every system) and writing through a temporary name, so that a failed
// write never leaves a half-written file where a good one stood.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace nurvela {

class KlasorKilidi;

std::string utf8(const std::filesystem::path& yol);
std::filesystem::path utf8_yol(const std::string& metin);

// A name beside `hedef` that nothing uses yet: ".<name>.<6 hex>.tmp".
std::filesystem::path gecici_ad(const std::filesystem::path& hedef);

// A file being written beside an output (a save's hidden name, a trial such as
// "X.pdf.sigdir.pdf") before it takes its place: removed when the object goes
// unless it was moved into place. Every one in flight is known to the process, so
// that the program's end can let them finish or remove them
// (gecici_dosyalari_kapat): none stays in the user's folder.
class GeciciDosya {
public:
    // The hidden name gecici_ad gives beside `hedef`.
    static GeciciDosya yanina(const std::filesystem::path& hedef);
    // Exactly `yol`. Throws once the program has begun to end.
    explicit GeciciDosya(std::filesystem::path yol);
    ~GeciciDosya();
    GeciciDosya(GeciciDosya&& o) noexcept;
    GeciciDosya& operator=(GeciciDosya&&) = delete;
    GeciciDosya(const GeciciDosya&) = delete;
    GeciciDosya& operator=(const GeciciDosya&) = delete;

    const std::filesystem::path& yol() const { return yol_; }
    // Moves the finished file onto `hedef` (yerine_tasi); nothing is left to remove.
    void yerine_tasi(const std::filesystem::path& hedef);

private:
    std::filesystem::path yol_;   // empty once moved away or moved into place
};

// The program's end: no further temporary file is begun (GeciciDosya throws),
// those in flight get up to `sure` to be moved into place or removed by their
// owners, and whatever is left then is removed. Called once, just before the
// process ends without waiting for its threads.
void gecici_dosyalari_kapat(std::chrono::milliseconds sure);

// Moves a finished file into place, replacing what stands there. Works across
// file systems (copies beside the target first, then renames). On failure the
// target is untouched and the exception (std::filesystem::filesystem_error) propagates.
void yerine_tasi(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// Copies `kaynak` over `hedef` through a temporary name beside it, keeping the
// source's modification time. On failure the target is untouched.
void kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// Six random lowercase hex digits, as used in the program's temporary names.
std::string rastgele_hex6();

// The prefix of every folder the program makes in the system's temporary folder.
inline constexpr const char* GECICI_KLASOR_ONEKI = "nurvela_";

// A new empty folder "<onek><6 hex>" under the system's temporary folder,
// removed with everything in it when the object goes (failures to remove are
// ignored: the folder is scratch space). While it lives, the folder is held
// (klasor_kilidi.hpp), which tells every other copy of the program it is in use;
// a folder whose owner ended without removing it is swept by the next start
// (eski_gecici_klasorleri_sil). `onek` starts with GECICI_KLASOR_ONEKI.
class GeciciKlasor {
public:
    explicit GeciciKlasor(const std::string& onek = GECICI_KLASOR_ONEKI);
    ~GeciciKlasor();
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    const std::filesystem::path& yol() const { return yol_; }
    std::filesystem::path operator/(const std::string& ad) const { return yol_ / utf8_yol(ad); }

private:
    std::filesystem::path yol_;
    std::unique_ptr<KlasorKilidi> kilit_;
};

// Removes the program's folders under the system's temporary folder that no
// running copy holds: those left by a copy that was killed or crashed. Never one
// in use; failures are ignored. Returns how many went.
int eski_gecici_klasorleri_sil();

} // namespace nurvela
