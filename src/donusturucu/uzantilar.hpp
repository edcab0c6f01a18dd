#pragma once
// The accepted input kinds: the single source for every open dialog, drop
// handler and folder walk. Extensions are lower-case, with their leading dot.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

extern const std::vector<std::string> RESIM_UZANTILARI;
extern const std::vector<std::string> WORD_UZANTILARI;
extern const std::vector<std::string> SUNUM_UZANTILARI;
extern const std::vector<std::string> METIN_UZANTILARI;
// ".pdf" followed by the four tables above, in that order.
extern const std::vector<std::string> DESTEKLENEN_UZANTILAR;
// "*.pdf *.jpg ..." : every supported extension with "*" in front, joined by spaces.
extern const std::string DIYALOG_FILTRESI;

// The tables as the window uses them. Without a converter (the PDF-only state)
// only ".pdf" is accepted and the four kind tables are empty.
struct UzantiTablolari {
    std::vector<std::string> resim, word, sunum, metin;
    std::vector<std::string> desteklenen;
    std::string diyalog_filtresi;

    // Whether the lower-cased name ends with one of `desteklenen`.
    bool kabul_eder(const std::filesystem::path& yol) const;
};
const UzantiTablolari& uzanti_tablolari(bool donusturucu_var);

// The extension of a path as written: from the last dot of the file name, where a
// dot at the very start of the name begins no extension. Empty when there is none.
std::string uzanti(const std::filesystem::path& yol);

// The kinds of file the program takes, each with its extension table.
enum class DosyaTuru { pdf, resim, word, sunum, metin };

struct DosyaTuruBilgisi {
    DosyaTuru tur;
    std::string_view ad;                       // "pdf", "resim", "word", "sunum", "metin"
    const std::vector<std::string>* uzantilar;
};

// In the order of DESTEKLENEN_UZANTILAR.
const std::vector<DosyaTuruBilgisi>& dosya_turleri();
std::string_view tur_adi(DosyaTuru tur);

// The kind by the (case-blind) extension; nothing for any other file.
std::optional<DosyaTuru> tur_bul(const std::filesystem::path& yol);

// ASCII lower-casing; extensions and the names compared with them need no more.
std::string kucuk_harf(std::string metin);

} // namespace nurvela
