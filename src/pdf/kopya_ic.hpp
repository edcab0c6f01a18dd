#pragma once
// Inside the page copy: the output's form (kopya_alan.cpp), bookmarks
// (kopya_yer_imi.cpp), destinations (kopya_hedef.cpp) and what belongs to the
// document rather than to a page (kopya_belge.cpp), shared by kopya.cpp and its
// helpers.

#include "pdf/kopya_nesne.hpp"
#include "pdf/opak.hpp"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace nurvela::pdf::kopya {

// A destination of the source, resolved: the page it shows and how (the rest of
// the destination array, e.g. /XYZ left top zoom). `gorunum` is a new array in the
// target whose first element, the page, is still null.
struct Hedef {
    int sayfa = -1; // -1: names no page of the source
    Opak<pdf_obj> gorunum;
};

// `hedef` is a destination as PDF writes it: an array, a name or string of a
// named destination, or a dictionary with /D.
Hedef hedef_coz(Kopyaci& k, pdf_obj* hedef);

// The target page object number of page `sayfa` of the source file `kimlik`, 0
// when that page was not copied.
using SayfaBul = std::function<int(const std::string& kimlik, int sayfa)>;

// The output's one interactive form. Field nodes above the copied widgets are
// copied with only those widgets as /Kids; each top-level field's name is made
// unique in the output, which makes every fully qualified name unique.
class Form {
public:
    // Takes note of the fields the target has already.
    explicit Form(pdf_document* hedef);

    // Hooks the copied widget `hedef_widget` (copied from `kaynak_widget`, number
    // `kaynak_num`, without /Parent) into its field. `harita` holds the fields
    // copied so far for this copy of the source: source number -> target number.
    // A top-level field that has no default appearance or quadding of its own
    // gets its source's (/AcroForm /DA and /Q): another source's would not draw it.
    void widget_bagla(Kopyaci& k, std::unordered_map<int, int>& harita, pdf_obj* kaynak_widget, int kaynak_num,
                      int hedef_widget);

    // Adds the source's default resources, NeedAppearances and calculation order
    // (/CO, through `harita`) to the output's; for a source whose widgets were copied.
    void varsayilanlari_ekle(Kopyaci& k, const std::unordered_map<int, int>& harita);

    // The number of top-level fields added so far, and taking back those added
    // after a given count (a source whose copy failed).
    std::size_t kok_sayisi() const noexcept { return kokler_.size(); }
    void geri_al(std::size_t kok_sayisi);

    // Writes /AcroForm into the catalog when any field was added.
    void yaz();

private:
    int dugum_kopyala(Kopyaci& k, std::unordered_map<int, int>& harita, pdf_obj* kaynak_dugum);
    void kok_ekle(Kopyaci& k, int num);

    pdf_document* hedef_;
    std::set<std::string> adlar_;               // top-level names taken in the output
    std::vector<std::pair<int, std::string>> kokler_; // fields added, with the name each took
    Opak<pdf_obj> dr_;                          // default resources, in the target
    std::string da_;                            // default appearance string
    bool gorunum_gerekli_ = false;              // NeedAppearances
    std::vector<int> hesap_sirasi_;             // /CO: target field numbers
};

// A page's label as a reader shows it: numbering style (/S: D, R, r, A, a; empty:
// no number), prefix (/P, as stored), number.
struct Etiket {
    std::string stil;
    std::string onek;
    int numara = 1;
    bool var = false; // false: the page has no label, and a reader numbers it itself
};

// The labels of pages 0 .. sayfa_sayisi-1 of a document; empty when it has no
// /PageLabels.
std::vector<Etiket> etiketleri_oku(pdf_document* belge, int sayfa_sayisi);

// What belongs to the document rather than to a page: optional content (layers
// and which of them show), embedded files and page labels. Each source adds its
// own; yaz() writes them merged with what the target had.
class BelgeDuzeyi {
public:
    explicit BelgeDuzeyi(pdf_document* hedef);
    ~BelgeDuzeyi();
    BelgeDuzeyi(const BelgeDuzeyi&) = delete;
    BelgeDuzeyi& operator=(const BelgeDuzeyi&) = delete;

    // The source's layers and their default state; and, the first time `kimlik`
    // comes, its embedded files (a name taken already gets "_2", "_3", …).
    void kaynak_ekle(Kopyaci& k, const std::string& kimlik);
    // The label of the page just appended to the target.
    void sayfa_eklendi(Etiket e) { etiketler_.push_back(std::move(e)); }

    struct Durum {
        std::size_t katman, ek, etiket;
    };
    Durum durum() const;
    void geri_al(const Durum& d);

    void yaz();

private:
    struct Katmanlar;
    struct Ek {
        std::string ad;
        Opak<pdf_obj> deger;
    };
    void katmanlari_oku(pdf_document* belge, Kopyaci* k);

    pdf_document* hedef_;
    std::vector<Katmanlar> katmanlar_;
    std::vector<Ek> ekler_;
    std::set<std::string> ek_adlari_;
    std::set<std::string> eki_gelenler_; // kimlik of sources whose files came
    std::vector<Etiket> etiketler_;      // one per page of the target, in order
    bool katman_vardi_ = false;    // the target had /OCProperties
    std::size_t ilk_ek_sayisi_ = 0; // the target's own embedded files
};

// One bookmark read from a source, with its page resolved and everything else it
// carries already copied into the target.
struct YerImi {
    std::string baslik;      // as the source stored it (PDFDocEncoding or UTF-16BE)
    bool baslik_utf8 = false; // baslik is UTF-8 text of our own
    std::string kimlik;      // the source file of its page
    int sayfa = -1;          // its page in the source; -1: it shows no page
    Opak<pdf_obj> gorunum;   // the destination array, page still null (nullptr: /Fit)
    Opak<pdf_obj> eylem;     // an action of another kind (a web address, …)
    Opak<pdf_obj> renk;      // /C
    int stil = 0;            // /F
    bool acik = false;       // shown open (/Count > 0)
    std::vector<YerImi> alt;
};

// The source's bookmarks, in order (a bookmark met twice ends the walk).
std::vector<YerImi> yer_imlerini_oku(Kopyaci& k, const std::string& kimlik);

// Writes `ogeler` into the target's outline, after any bookmarks it has. A
// bookmark whose page was not copied is left out and its own bookmarks take its
// place; one that shows nothing stays only to hold the ones below it.
void yer_imlerini_yaz(pdf_document* hedef, const std::vector<YerImi>& ogeler, const SayfaBul& bul);

} // namespace nurvela::pdf::kopya
