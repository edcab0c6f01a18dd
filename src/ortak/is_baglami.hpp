#pragma once
// One way to run a job. A job (adding to or running a merge, a compression run,
// a load or a save of the organizer, a payroll run) is a function that takes its
// inputs by value and one IsBaglami. It reports through an IsBildirimi, reaches
// the UI only by posting through `ui`, and never holds the window: whatever it
// needs of the window's services travels in the context by value or by shared
// ownership, so the job may outlive the window without touching freed memory.

#include "ortak/ui_kanali.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

namespace nurvela {

// Writes one error-log entry: a title and the failure. Never throws to its caller.
using HataGunlugu = std::function<void(const std::string& baslik, std::exception_ptr hata)>;

// The converter's front door as a job sees it: an accepted file in, the path of a
// PDF out, every failure meant for the user a DonusumHatasi. The function owns
// its converter (shared), so a job keeps it alive for as long as it runs.
using PdfYapici = std::function<std::filesystem::path(const std::filesystem::path& dosya)>;

struct IsBaglami {
    UiKanali ui;               // posts to the UI thread; empty without a window
    PdfYapici pdf_yap;         // empty for jobs that take PDFs only
    HataGunlugu gunluk;        // empty: nothing is logged
    std::stop_token dur;       // asked when the window closes
    // The job is done with a PDF pdf_yap gave it: a converted copy nobody else
    // holds goes (Donusturucu::birak). Empty: nothing is let go.
    std::function<void(const std::filesystem::path&)> pdf_birak = {};

    bool durmali() const { return dur.stop_requested(); }
    void pdf_birakilsin(const std::filesystem::path& pdf) const noexcept
    {
        if (pdf_birak)
            try {
                pdf_birak(pdf);
            } catch (...) {
            }
    }
    // Logs under `baslik`; a missing or failing writer is ignored.
    void gunluge_yaz(const std::string& baslik, std::exception_ptr hata) const noexcept;
};

// What a job reports while it runs, called on the job's own thread. Every job
// speaks in these four shapes, so a page, the command line and a test can each
// listen to any job alike. A member left empty is not called.
struct IsBildirimi {
    std::function<void(double oran)> ilerleme;                           // share done, 0..1
    std::function<void(int sira, const std::string& sonuc)> satir_bitti; // one row's result text
    std::function<void(const std::string& satir)> gunluk_satiri;         // one line of the job's log
    std::function<void(const std::string& ozet, bool uyari)> bitti;      // once, at the very end

    void ilerle(double oran) const { if (ilerleme) ilerleme(oran); }
    void satir(int sira, const std::string& sonuc) const { if (satir_bitti) satir_bitti(sira, sonuc); }
    void gunluge(const std::string& satir) const { if (gunluk_satiri) gunluk_satiri(satir); }
    void bitir(const std::string& ozet, bool uyari) const { if (bitti) bitti(ozet, uyari); }
};

// Runs `is` on a thread of its own and returns at once; nobody ever waits for
// it. A failure that escapes the job is logged under "İş: <ad>" and swallowed.
void is_baslat(const std::string& ad, IsBaglami baglam, std::function<void(const IsBaglami&)> is);

} // namespace nurvela
