#pragma once
// The payroll job without a window: a folder's documents converted, merged into
// one PDF per type, compressed into the output folder, fitted to the HYS total and
// split at the HYS file limit; and the strong pass that compresses the HYS files
// again. The mode's page runs these on its background threads and shows what they
// report; nurvela-motor maas and the tests call them directly.
//
// Everything the user reads is a line of the job log (gunluk_satiri), written
// exactly as the mode's log shows it; progress goes through ilerleme. What is left
// to do at the end (a toast, the strong-mode button, opening a folder) comes back
// in MaasSonucu, so the caller decides: the command line opens no folder.

#include "compress/sikistirma_modu.hpp"
#include "ortak/is_baglami.hpp"
#include "payroll/maas_durumu.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace nurvela {

// The lines written before a job starts, by whoever starts it.
inline constexpr const char* MAAS_BASLANGIC_SATIRI = "İşlem başlıyor...\n";
inline constexpr const char* MAAS_GUCLU_BASLANGIC_SATIRI = "\n⚡ Güçlü mod başlıyor (120 DPI / %55 kalite)...\n";

struct MaasBildirimi : IsBildirimi {
    // A phase ended (merging, fitting, the strong pass): the bar goes until the next step.
    std::function<void()> ilerleme_bitti;
    // For benchmarks: seconds spent in each phase, reported once per phase that ran:
    // "donusturme" (wall time), "libreoffice" (the Word and presentation conversions
    // added up), "birlestirme", "sikistirma", "sigdirma", "parcalama".
    std::function<void(const std::string& asama, double saniye)> asama_suresi;

    void ilerlemeyi_bitir() const { if (ilerleme_bitti) ilerleme_bitti(); }
    void sure(const std::string& asama, double saniye) const { if (asama_suresi) asama_suresi(asama, saniye); }
};

enum class MaasBitisi {
    bos,        // nothing to do: no document, none converted, no HYS file for the strong pass
    altinda,    // the HYS total is within the limit
    asildi,     // still above the limit: the strong pass is offered
    kritik,     // a failure ended the job ("Kritik Hata")
    durdu,      // stop was asked (the window closed)
    yazilamadi, // there was work, and not one output could be written
};

// The failure of a job that wrote nothing, for its red toast.
inline constexpr const char* YAZILAMADI_METNI = "Hiçbir çıktı dosyası yazılamadı.";

struct MaasSonucu {
    MaasBitisi bitis = MaasBitisi::bos;
    double hys_toplam = 0;
    std::filesystem::path acilacak;   // altinda: the folder to open
    std::string hata;                 // kritik, yazilamadi: the failure's whole message
    int yazilan = 0;                  // outputs the run wrote
};

struct MaasAyari {
    SikistirmaModu mod = SikistirmaModu::dengeli;
    // Conversions at once. Word documents go through LibreOffice one process per
    // document, each with its own profile, so two can run side by side; the log
    // and the groups still follow the order of the collected files.
    int eszamanli_donusum = 2;
};

// The run (the main button): documents under `kok` into `cikti` (or its
// subfolder "Maas_Hazir" when the two folders lie one inside the other). Merged
// files go to `gecici_klasor` and stay there for later passes. Uses the context's
// pdf_yap for every document and stops between documents once `dur` is asked.
MaasSonucu maas_isi(const std::filesystem::path& kok, const std::filesystem::path& cikti,
                    const std::filesystem::path& gecici_klasor, MaasDurumu& durum, const IsBaglami& baglam,
                    const MaasBildirimi& bildirim, const MaasAyari& ayar = {});

// Fits the HYS outputs that exist toward HYS_LIMIT_MB, each with a budget in
// proportion to its size, never replacing an output with something larger.
// Returns the new HYS total (0.0, without a line, when there is no such output).
double _maas_hys_sigdir(const std::vector<MaasIsi>& isler, const MaasBildirimi& bildirim);

// Splits every HYS output of the last run above HYS_DOSYA_LIMIT_MB into parts,
// sparing the names of every output and recorded part.
void _maas_dosya_limiti_uygula(MaasDurumu& durum, const MaasBildirimi& bildirim);

// The strong pass (the strong-mode button): the HYS outputs of the last run
// compressed again from their merged files by rasterizing, then split again.
MaasSonucu maas_guclu_isi(MaasDurumu& durum, const IsBaglami& baglam, const MaasBildirimi& bildirim);

// The texts of a job's end that are not log lines.
std::string maas_asildi_toast_metni(double hys_toplam);   // "⚠ HYS toplamı 93.4 MB — 80 MB aşıldı!"
std::string maas_kritik_toast_metni(const std::string& hata);   // "❌ " and the first 60 characters

} // namespace nurvela
