#pragma once
// Small hand-written PDFs, one for each thing a page copy used to lose or change
// while the output still looked fine to the program: objects MuPDF finds only by
// repairing the file mid-copy, layers hidden by default, a form's own default
// appearance, buttons that go to a page, a page tree whose counts disagree with its
// leaves, odd /Rotate values, and what belongs to the document (attachments, page
// labels, calculation order, tab order, page actions, structure keys, language).
// Every fixture has at least two pages (a split must have something to cut), and
// readers that tell what a reader of the output would see.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nurvela::test {

// A PDF of numbered objects (num, body), the catalog being object 1; the table is
// written for `boyut` objects (0: one past the largest number), with the offset of
// object `kaydirilan` (0: none) moved `kayma` bytes off.
struct ElleNesne {
    int num;
    std::string govde;
};
std::string numarali_pdf(const std::vector<ElleNesne>& nesneler, int boyut = 0, int kaydirilan = 0, int kayma = 0);

// A content stream object body.
std::string akis(const std::string& icerik, const std::string& sozluk = {});

// One fixture: the files of one copy (one source, or two merged in order).
struct KopyaVakasi {
    const char* ad;
    void (*yaz)(const std::filesystem::path& klasor, std::vector<std::filesystem::path>& kaynaklar);
};
const std::vector<KopyaVakasi>& kopya_vakalari();

// What a reader sees of a document beyond its pages' pixels.
int not_sayisi(const std::filesystem::path& pdf, int sayfa);
int katman_sayisi(const std::filesystem::path& pdf);          // /OCProperties /OCGs
int gomulu_dosya_sayisi(const std::filesystem::path& pdf);    // /Names /EmbeddedFiles
int hesap_sirasi_sayisi(const std::filesystem::path& pdf);    // /AcroForm /CO
std::vector<std::string> sayfa_etiketleri(const std::filesystem::path& pdf); // "" for pages without a label tree
// For each field with a widget on page `sayfa`, the default appearance and quadding
// it inherits ("DA|Q"), in /Annots order.
std::vector<std::string> alan_gorunumleri(const std::filesystem::path& pdf, int sayfa);
// For each annotation on page `sayfa` with a GoTo action or a destination, the page
// index it shows (-1: the destination names no page of this document).
std::vector<int> eylem_hedefleri(const std::filesystem::path& pdf, int sayfa);
// Whether any object of the file has /StructParent or /StructParents while the
// catalog has no structure tree.
bool sahipsiz_yapi_anahtari(const std::filesystem::path& pdf);
// A catalog entry or page entry ("Lang", "Tabs", "AA"…), as MuPDF prints it; nothing when absent.
std::optional<std::string> katalog_degeri(const std::filesystem::path& pdf, const char* anahtar);
std::optional<std::string> sayfa_degeri(const std::filesystem::path& pdf, int sayfa, const char* anahtar);

// Page `sayfa` drawn by pdftoppm at 36 dpi as 8-bit RGB (width, height, bytes).
struct Goruntu {
    int en = 0, boy = 0;
    std::vector<unsigned char> veri;
};
Goruntu poppler_ciz(const std::filesystem::path& pdf, int sayfa);
Goruntu mupdf_ciz(const std::filesystem::path& pdf, int sayfa);
// The mean difference per byte; 255 when the sizes differ by more than a pixel.
double goruntu_farki(const Goruntu& a, const Goruntu& b);

} // namespace nurvela::test
