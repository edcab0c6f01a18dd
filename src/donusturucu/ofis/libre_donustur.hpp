#pragma once
// One document to PDF through LibreOffice's headless conversion, run as a child
// process. Every run has its own work folder "lo_" + six hex digits inside the
// converter's temporary folder, with a fresh user profile in it: two LibreOffice
// processes sharing a profile make one of them fail silently. The work folder is
// removed when the run is over, whatever its outcome.

#include "donusturucu/donusum_hatasi.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace nurvela {

inline constexpr std::chrono::seconds LIBRE_ZAMAN_ASIMI{120};

// The command line of one conversion, as separate arguments (UTF-8).
std::vector<std::string> libre_komutu(const std::filesystem::path& soffice, const std::filesystem::path& kaynak,
                                      const std::filesystem::path& cikti_klasoru);

// The profile folder as the file URL LibreOffice's -env:UserInstallation takes:
// forward slashes, and percent-encoded, since an unencoded space makes LibreOffice
// abort and its launcher hang.
std::string profil_adresi(const std::filesystem::path& profil);

// Converts `kaynak` with the program `soffice` and moves the PDF to `hedef`.
// Throws DonusumHatasi when no PDF appears (with the start of LibreOffice's own
// error output, or "çıktı bulunamadı" when it said nothing), SurecZamanAsimi after `zaman_asimi`
// (the process tree is killed), SurecBaslatilamadi when the program cannot start.
// The source is only read, by LibreOffice.
void libre_donustur(const std::filesystem::path& soffice, const std::filesystem::path& kaynak,
                    const std::filesystem::path& hedef, const std::filesystem::path& gecici_klasor,
                    std::chrono::milliseconds zaman_asimi = LIBRE_ZAMAN_ASIMI);

} // namespace nurvela
