#pragma once
// The conversion front door: any accepted input file in, the path of a validated
// PDF out. A PDF comes back as it is (only checked); every other kind is converted
// once into the temporary folder and remembered while the file stays unchanged.

#include "donusturucu/belge_gorunumu.hpp"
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
#include <optional>
#include <string>
#include <tuple>
#include <utility>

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

    // Document photos. With a look set, every image pdf_yap converts afterwards
    // is straightened as a photo of paper (the sheet found, cut out, squared, its
    // lighting evened out); nothing (the default) converts images as they are.
    // Applies to conversions that start after the call; safe from any thread. A
    // photo converted with and without straightening, or in two looks, gives two
    // results, each remembered on its own.
    void belge_duzeltme(std::optional<BelgeGorunumu> gorunum);
    std::optional<BelgeGorunumu> belge_duzeltme() const;

    // One image file straightened in the look `gorunum`, whatever the setting
    // above: a new PDF in the temporary folder (remembered and let go like
    // pdf_yap's, birak). A photo in which no sheet is found with confidence is
    // converted as it is, and donusum_notu says so (BELGE_BULUNAMADI). Throws
    // DonusumHatasi for a file that is not an image, and as pdf_yap does.
    std::filesystem::path belge_pdf_yap(const std::filesystem::path& resim, BelgeGorunumu gorunum);

    // The caller is done with a PDF pdf_yap gave it. A converted file that no
    // other caller was given since is removed, and forgotten by the cache: a
    // payroll run lets each document's copy go as soon as its merge is written.
    // A PDF that was its own source is never touched.
    void birak(const std::filesystem::path& pdf);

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
    // An image straightened as a photo of paper; the image as resim_pdf makes it,
    // with the note, when no sheet is found.
    void belge_resim_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef,
                         BelgeGorunumu gorunum);
    void metin_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);
    // `tur` is DosyaTuru::word or DosyaTuru::sunum.
    void ofis_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, DosyaTuru tur);

private:
    // What the Office chain keeps between jobs (the worker, the LibreOffice path
    // and whether it was searched). Defined and made beside ofis_pdf; shared_ptr
    // because it releases a type this header never sees complete.
    struct OfisDurumu;
    std::shared_ptr<OfisDurumu> ofis_durumu_yap();

    // pdf_yap's work, with the look an image is straightened in (nothing: as it is).
    std::filesystem::path pdf_yap(const std::filesystem::path& dosya_yolu, std::optional<BelgeGorunumu> belge);
    // The cache's key: the file's, and the look only for an image (a PDF or a
    // text converts the same either way).
    using OnbellekAnahtari = std::pair<Anahtar, std::optional<BelgeGorunumu>>;

    std::filesystem::path gecici_klasor_;
    DurumBildir durum_bildir_;
    std::map<OnbellekAnahtari, std::filesystem::path> onbellek_;
    // How many callers were given each converted file and have not let it go.
    std::map<std::filesystem::path, int> kullanim_;
    mutable std::mutex onbellek_kilit_;
    std::shared_ptr<OfisDurumu> ofis_;
    std::optional<BelgeGorunumu> belge_; // guarded by onbellek_kilit_
};

// donusum_notu's text for a photo in which no sheet was found, and the key of the
// PDF's information dictionary that marks such a photo's PDF.
inline constexpr const char* BELGE_BULUNAMADI = "Fotoğrafta belge bulunamadı; olduğu gibi alındı.";
inline constexpr const char* BELGE_BULUNAMADI_ANAHTARI = "NurvelaBelgeBulunamadi";

// What the user should hear about a converted PDF although it converted: a text
// file cut at the page limit says how many lines were left out ("Metin 3000
// sayfa sınırını aşıyor: son 1234 satır alınmadı."), a photo to be straightened
// in which no sheet was found says BELGE_BULUNAMADI. Nothing for any other file,
// or one that cannot be read.
std::optional<std::string> donusum_notu(const std::filesystem::path& pdf);

// The short one-line form of a failure for longer messages: trimmed, line feeds
// made spaces, cut to `sinir` code points; the type name when nothing is left.
std::string kisa(const std::exception& hata, std::size_t sinir = 90);

} // namespace nurvela
