#pragma once
// Fixtures for what pages carry besides their content: PDFs with markup
// annotations, links, form fields and bookmarks written with MuPDF at test time,
// and readers that tell what an output kept (through MuPDF's own link, outline and
// form reading, not the code under test).

#include <filesystem>
#include <string>
#include <vector>

namespace nurvela::test {

struct NotTarifi {
    int sayfa = 0;
    std::string tur{}; // an annotation subtype MuPDF can make: Highlight, Text, FileAttachment, Square, Ink…
};

// A link on page `sayfa`: to page `hedef` (0-based) of the same document, or to a
// web address when `hedef` < 0. An internal link is written as /Dest, as a GoTo
// action (`eylemle`) or through a named destination (`adli`).
struct BagTarifi {
    int sayfa = 0;
    int hedef = -1;
    std::string uri{};
    bool eylemle = false;
    bool adli = false;
};

// A text field on page `sayfa` holding `deger`, below the field `ust` when given
// (the parent is made on first use, so "kisi.ad" and "kisi.soyad" share it).
struct AlanTarifi {
    std::string ad{};
    std::string deger{};
    int sayfa = 0;
    std::string ust{};
};

struct YerImiTarifi {
    std::string baslik;
    int sayfa = 0;
    std::vector<YerImiTarifi> alt;
};

struct TasiyanPdf {
    int sayfa_sayisi = 1;
    std::string onek = "Sayfa"; // page texts "<onek> 1" …
    std::vector<NotTarifi> notlar{};
    std::vector<BagTarifi> baglar{};
    std::vector<AlanTarifi> alanlar{};
    std::vector<YerImiTarifi> yer_imleri{};
};

void tasiyan_pdf_yaz(const std::filesystem::path& hedef, const TasiyanPdf& tarif);

// The subtypes of a page's annotations, in /Annots order.
std::vector<std::string> not_turleri(const std::filesystem::path& pdf, int sayfa);

// How many of a page's annotations bring their own appearance (/AP /N a stream),
// which viewers draw and print as it is.
int gorunumlu_not_sayisi(const std::filesystem::path& pdf, int sayfa);

// Where the links of a page go, in order, as MuPDF resolves them: a page index,
// or -1 for a web address.
std::vector<int> bag_hedefleri(const std::filesystem::path& pdf, int sayfa);

// The fully qualified names of the form's fields that hold a value (terminal fields).
std::vector<std::string> alan_adlari(const std::filesystem::path& pdf);

// A terminal field's value, by fully qualified name ("" when absent).
std::string alan_degeri(const std::filesystem::path& pdf, const std::string& ad);

struct OkunanYerImi {
    std::string baslik;
    int sayfa = -1;
    std::vector<OkunanYerImi> alt;
    bool operator==(const OkunanYerImi&) const = default;
};
std::vector<OkunanYerImi> yer_imleri(const std::filesystem::path& pdf);

// Objects of type /Page in the file, whether the page tree lists them or not.
int sayfa_nesnesi_sayisi(const std::filesystem::path& pdf);

// qpdf --check's verdict: empty when the file passes, else what qpdf said.
std::string qpdf_denetle(const std::filesystem::path& pdf);

} // namespace nurvela::test
