#pragma once
// Plain text to PDF: reading the file's text, cutting it into lines, laying the
// lines out on A4 pages, and the font that carries them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

inline constexpr int METIN_SAYFA_SINIRI = 3000;   // pages; text beyond is left out
inline constexpr double METIN_PUNTO = 10.0;
inline constexpr double METIN_KENAR = 50.0;       // margin on all four sides, points
inline constexpr double METIN_ALAN_EN = 495.0;    // 595 - 2 x 50
inline constexpr double METIN_ALAN_BOY = 742.0;   // 842 - 2 x 50
// The document information key under which a text PDF counts the lines the page
// limit left out.
inline constexpr const char* EKSIK_SATIR_ANAHTARI = "NurvelaEksikSatir";

// The whole file as text: UTF-16 when it starts with the mark FF FE (little
// end first) or FE FF (big) and the rest decodes as such, or when it has no mark
// but its zero bytes say UTF-16 (see utf16_sirasi); otherwise UTF-8 (a
// byte-order mark at the start dropped), else Windows-1254, else ISO-8859-1,
// which reads any byte. CR LF and CR become LF.
std::u32string metin_coz(std::string_view bayt);

// Lines, cut at every line break (LF, CR, CR LF, VT, FF, FS, GS, RS, NEL, LS,
// PS); a break at the very end opens no further line. An empty text is the one
// line "(boş dosya)".
std::vector<std::u32string> satirlara_bol(const std::u32string& metin);

// The advance of one character at 10 pt, in points.
using GenislikOlcer = std::function<double(char32_t)>;

// One line of text as it stands on the page: wrapped at word boundaries to fit
// `sinir` points, inside a word only when the word alone is wider. Tabs become
// four spaces; other control characters have no glyph and are left out. An
// empty line stays one empty line.
std::vector<std::u32string> satiri_kir(std::u32string_view satir, const GenislikOlcer& genislik,
                                       double sinir = METIN_ALAN_EN);

// Cuts the lines into pages of at most `kapasite` printed lines. Each page takes
// the most whole lines that fit (binary search over the line count); a line
// that alone needs more than a page flows on over the next pages.
class Sayfalayici {
public:
    using Kirici = std::function<std::vector<std::u32string>(std::u32string_view)>;
    Sayfalayici(const std::vector<std::u32string>& satirlar, Kirici kir, int kapasite);

    bool bitti() const { return i_ >= satirlar_.size(); }
    // Lines not yet on a page in full (a line begun on the last page counts).
    std::size_t kalan_satir() const { return satirlar_.size() - i_; }
    // The printed lines of the next page.
    std::vector<std::u32string> sonraki_sayfa();

private:
    const std::vector<std::u32string>& kirilmis(std::size_t satir);
    bool sigar_mi(std::size_t n);

    const std::vector<std::u32string>& satirlar_;
    Kirici kir_;
    std::size_t kapasite_;
    std::size_t i_ = 0;       // first line not yet fully on a page
    std::size_t parca_ = 0;   // printed lines of line i_ already on earlier pages
    std::vector<std::vector<std::u32string>> on_bellek_;  // wrapped lines from i_ on
};

// The TrueType font with Turkish letters for text pages: "arial.ttf" in the
// Windows fonts folder on Windows; elsewhere Liberation Sans, then DejaVu Sans.
// Nothing when none exists (the text is then set in Helvetica). Asked of the text
// module (metin_modulu.hpp): throws its DonusumHatasi when it cannot be loaded.
std::optional<std::filesystem::path> metin_yazi_tipi();

// UTF-16 without a byte-order mark (tools other than Notepad write Notepad's
// "Unicode" so): text in any Latin script has a zero in the high byte of most of
// its characters, and UTF-8 and the legacy code pages have no zero byte in text
// at all. So an even count of bytes whose zeros sit mostly at odd places is
// little end first (1), mostly at even places big end first (2); 0 otherwise.
int utf16_sirasi(std::string_view bayt);

struct MetinSayfalari {
    int sayfa = 0;
    std::size_t eksik_satir = 0;   // lines not printed in full when the page limit was reached
};

// Writes the lines as A4 pages to `hedef` (at most 3000), in the given font file
// (embedded, cut to the glyphs the text uses) or, without one, Helvetica. Lines
// left out by the page limit are counted in the document information under
// EKSIK_SATIR_ANAHTARI, so whoever holds the PDF can tell the user (donusum_notu).
MetinSayfalari metin_sayfalari_yaz(const std::vector<std::u32string>& satirlar,
                                   const std::optional<std::filesystem::path>& yazi_tipi,
                                   const std::filesystem::path& hedef);

} // namespace nurvela
