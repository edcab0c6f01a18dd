#pragma once
// Writing the page pool to files without a window: every page of the pool in one
// PDF, or one PDF per page. The organizer's save jobs and `nurvela-motor sayfalar`
// call it. Each page keeps its own /Rotate with the user's rotation added on top.
//
// Failures meant for the user are DonusumHatasi with a Turkish sentence that
// names the file; the library's own account travels with it as the nested cause.
// A source file is never written to, unless it is the target itself.

#include "pdf/belge.hpp"
#include "pdf/kopya.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nurvela {

// What a save needs of one pool record, copied on the UI thread before the job starts.
struct YazilacakSayfa {
    std::filesystem::path path;
    int page_index = 0;   // from 0
    int rotation = 0;     // extra clockwise rotation: 0, 90, 180 or 270
};

// Lets go of the files the render service holds open; may be empty.
using Temizle = std::function<void()>;
// Called after every record, written or not: (idx + 1, toplam). May be empty.
using Ilerleme = std::function<void(int yapilan, int toplam)>;

// The source files of one save job, opened and checked when a page asks for them.
// A file stays open while the records after it keep naming it; a file that could
// not be opened is not tried again meanwhile.
class HavuzKaynaklari {
public:
    // tumunu_tut: files stay open until the job ends, so pages of files that take
    // turns share their fonts and images in the output (for one output document);
    // at most ACIK_SINIRI at once, the one used longest ago closed first, as the
    // system limits open files (a pool of a few hundred photos). Otherwise only
    // the latest record's file stays open, and those read into memory.
    static constexpr std::size_t ACIK_SINIRI = 16;
    explicit HavuzKaynaklari(bool tumunu_tut = false) : tumunu_tut_(tumunu_tut) {}

    // The opening of `yol`, checked as the front door checks a PDF (there, readable,
    // no password, a sound page tree). Throws DonusumHatasi "<name>: …".
    const pdf::Belge& ac(const std::filesystem::path& yol);

    // Reads `yol` whole into memory now and keeps it for the rest of the job: for a
    // source that the job is about to overwrite. A failure is kept and thrown by ac().
    void bellege_al(const std::filesystem::path& yol);

private:
    struct Acilis {
        std::optional<pdf::Belge> belge;
        std::exception_ptr hata;
        bool bellekte = false;
        long long son_kullanim = 0;
    };
    static Acilis acilis(const std::filesystem::path& yol, bool bellekte);
    std::map<std::filesystem::path, Acilis> acik_;
    bool tumunu_tut_;
    long long saat_ = 0;
};

// Appends `veri`'s page to the copier's document with the user's rotation added to
// the page's own /Rotate. Throws DonusumHatasi "<name>: N. sayfa artık yok." when
// the file has fewer pages now.
void _sayfa_kopyala(pdf::SayfaKopyalayici& hedef_doc, HavuzKaynaklari& kaynaklar, const YazilacakSayfa& veri);

// Saves `doc` plainly at `hedef` (through a temporary name beside it). On any
// failure calls `temizle` (when given) and saves once more; a second failure throws
// DonusumHatasi "Dosya yazılamadı: <name> (…)."
void _ayir_pdf_yaz(pdf::Belge& doc, const std::filesystem::path& hedef, const Temizle& temizle);

// Every page in order into one file at `hedef`. The first failure throws, and then
// nothing has been written (a file standing at `hedef` stays as it was). `hedef`
// may be one of the sources.
void sayfalari_birlestir(const std::vector<YazilacakSayfa>& sayfalar, const std::filesystem::path& hedef,
                         const Ilerleme& ilerleme = {}, const Temizle& temizle = {});

// "{taban}_{numara}.pdf": numara is idx + 1 padded with zeros to
// max(3, digits of max(1, toplam)).
std::string sayfa_dosya_adi(const std::string& taban, int idx, int toplam);

struct AyriKayitSonucu {
    int kaydedilen = 0;
    std::vector<std::pair<int, std::string>> atlananlar;   // (idx from 0, Turkish reason)
};

// One file per block of pages in `klasor`, the blocks numbered by
// sayfa_dosya_adi, replacing files of those names. A block that fails is skipped
// (its number stays a gap) and the rest go on. A source that is also one of the
// names written is read before the first file is written. A base name that cannot
// make a file name there (taban_adi_sorunu) throws DonusumHatasi before anything
// is read or written. `ilerleme` counts blocks.
AyriKayitSonucu bloklari_yaz(const std::vector<std::vector<YazilacakSayfa>>& bloklar,
                             const std::filesystem::path& klasor, const std::string& taban,
                             const Ilerleme& ilerleme = {}, const Temizle& temizle = {});

// One file per record: bloklari_yaz with blocks of one page.
AyriKayitSonucu sayfalari_ayri_yaz(const std::vector<YazilacakSayfa>& sayfalar, const std::filesystem::path& klasor,
                                   const std::string& taban, const Ilerleme& ilerleme = {},
                                   const Temizle& temizle = {});

} // namespace nurvela
