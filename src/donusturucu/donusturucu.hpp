#pragma once
// The conversion front door: any accepted input file in, the path of a validated
// PDF out. A PDF comes back as it is (only checked); every other kind is converted
// once into the temporary folder and remembered while the file stays unchanged.

#include "donusturucu/donusum_hatasi.hpp"
#include "donusturucu/ofis/libre_donustur.hpp"
#include "donusturucu/ofis/ofis_isci.hpp"
#include "donusturucu/uzantilar.hpp"
#include "pdf/belge.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

namespace nurvela {

// Module constants.
inline constexpr double A4_UZUN_KENAR = 842.0; // long side of a page made from an image, points
inline constexpr int MAKS_RESIM_PX = 4000;     // longest image side kept, pixels
// The Office and LibreOffice constants (OFIS_ZAMAN_ASIMI, OFIS_BOSTA_KAPAT,
// WD_FORMAT_PDF, PP_SAVE_AS_PDF, MSO_FALSE, MSO_TRUE, LIBRE_ZAMAN_ASIMI) come with
// the headers of ofis/ below; CREATE_NO_WINDOW is the Windows SDK's own.

// Progress texts such as "Office ile dönüştürülüyor…".
using DurumBildir = std::function<void(const std::string&)>;

class Donusturucu {
public:
    // (absolute path, modification time in whole seconds, size in bytes)
    using Anahtar = std::tuple<std::string, std::int64_t, std::uintmax_t>;

    // `gecici_klasor` belongs to the caller, who creates it and removes it at exit.
    explicit Donusturucu(std::filesystem::path gecici_klasor, DurumBildir durum_bildir = {});
    ~Donusturucu();
    Donusturucu(const Donusturucu&) = delete;
    Donusturucu& operator=(const Donusturucu&) = delete;

    // The PDF holding the file's content: a PDF's own path after validation, or a
    // new file in the temporary folder. Failures meant for the user come as
    // DonusumHatasi; an unforeseen failure inside a converter passes as it is.
    // Safe to call from several threads at once.
    std::filesystem::path pdf_yap(const std::filesystem::path& dosya_yolu);

    // Stops the Office worker (does not wait for it).
    void kapat();

    const std::filesystem::path& gecici_klasor() const { return gecici_klasor_; }

    // The cache key; a file whose status cannot be read gets (path, 0, 0).
    static Anahtar anahtar(const std::filesystem::path& yol);
    // A new output path "tmp_<6 hex>_<cleaned name>.pdf" in the temporary folder.
    std::filesystem::path temp_yol(const std::filesystem::path& kaynak) const;
    // Passes a progress text on; a failing callback is ignored.
    void bildir(const std::string& mesaj) const;
    // Throws DonusumHatasi "Dosya bulunamadı veya erişilemiyor." unless the path
    // is a regular file this process can see.
    static void dosya_erisilebilir(const std::filesystem::path& yol);
    // The one verdict on a PDF, for the front door and the compression engine
    // alike: throws DonusumHatasi when the file is missing, needs a password, has
    // no pages, or cannot be read, a page of its tree included (the message names
    // the page). Reads the page tree, never a page's contents. A file MuPDF cannot
    // open, or whose tree is damaged, is opened through qpdf's repair when it can
    // be (pdf/onarim.hpp). The document comes back open, read from the file (or
    // from its repaired copy), for a caller that reads it next.
    static pdf::Belge pdf_dogrula(const std::filesystem::path& yol);
    // The same verdict on the file read whole into memory, and the document
    // handed back open, for work that reads it next: one opening instead of two.
    static pdf::Belge pdf_ac_dogrula(const std::filesystem::path& yol);

    // The converters pdf_yap dispatches to: each writes a PDF to `hedef` or throws.
    void resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);
    void metin_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);
    // `tur` is DosyaTuru::word or DosyaTuru::sunum.
    void ofis_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, DosyaTuru tur);

private:
    // What the Office chain keeps between jobs (the worker, the LibreOffice path
    // and whether it was searched). Defined and made beside ofis_pdf; shared_ptr
    // because it releases a type this header never sees complete.
    struct OfisDurumu;
    std::shared_ptr<OfisDurumu> ofis_durumu_yap();

    std::filesystem::path gecici_klasor_;
    DurumBildir durum_bildir_;
    std::map<Anahtar, std::filesystem::path> onbellek_;
    std::mutex onbellek_kilit_;
    std::shared_ptr<OfisDurumu> ofis_;
};

// The short one-line form of a failure for longer messages: trimmed, line feeds
// made spaces, cut to `sinir` code points; the type name when nothing is left.
std::string kisa(const std::exception& hata, std::size_t sinir = 90);

} // namespace nurvela
