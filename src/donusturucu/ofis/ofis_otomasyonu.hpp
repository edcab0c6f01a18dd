#pragma once
// Word and PowerPoint as the Office worker sees them. The real automation drives
// both through COM and exists only on Windows; the worker's tests drive a scripted
// stand-in through the same interface. Only the standard library is included here,
// so the Windows source can include this header next to the Windows SDK alone.

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace nurvela {

// Office object-model numbers passed to Word and PowerPoint.
inline constexpr int WD_FORMAT_PDF = 17;  // Word: ExportFormat and SaveAs FileFormat
inline constexpr int PP_SAVE_AS_PDF = 32; // PowerPoint: SaveAs file format
inline constexpr int MSO_FALSE = 0;       // Office's tri-state false
inline constexpr int MSO_TRUE = -1;       // and true

// Office is tried only where it can exist.
#ifdef _WIN32
inline constexpr bool OFIS_DESTEKLI = true;
#else
inline constexpr bool OFIS_DESTEKLI = false;
#endif

// A failure of Office or of the worker, carrying the text meant for the reasons
// list (for COM failures, the description the application gave).
class OfisHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One worker thread's Word and PowerPoint. Made on that thread and used only there:
// COM objects belong to the thread that created them.
class OfisOtomasyonu {
public:
    virtual ~OfisOtomasyonu() = default;

    // Open the source read-only and without prompts, export it as PDF to `hedef`,
    // close it without saving. Success is judged afterwards by the target file.
    virtual void word_disa_aktar(const std::filesystem::path& kaynak, const std::filesystem::path& hedef) = 0;
    virtual void sunum_disa_aktar(const std::filesystem::path& kaynak, const std::filesystem::path& hedef) = 0;

    // Quits Word and PowerPoint if they are open; the next job starts them again.
    virtual void uygulamalari_kapat() = 0;
};

// The system's automation, made on the calling thread (on Windows this initialises
// COM for it; the destructor uninitialises it). Elsewhere a stand-in that refuses
// every job, since Word and PowerPoint do not exist there.
std::unique_ptr<OfisOtomasyonu> ofis_otomasyonu_yap();

} // namespace nurvela
