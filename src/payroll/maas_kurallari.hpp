#pragma once
// The payroll mode's rules, without files or widgets: the HYS limits, the type a
// document carries in its name, and how documents fall into groups and groups into
// output names. HYS is the outside system the outputs are uploaded to: at most
// HYS_LIMIT_MB in one upload and HYS_DOSYA_LIMIT_MB in one file.
//
// "Lower-cased" here is Unicode's default mapping (ortak/kucuk_harf.hpp), so a
// type written DIGER meets "diger" under any locale, Turkish included. Types are
// compared by tur_anahtari, which also folds the Turkish i's.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nurvela {

inline constexpr double HYS_LIMIT_MB = 80.0;
inline constexpr double HYS_DOSYA_LIMIT_MB = 14.0;
// The limits as the log and the buttons write them: without decimals.
inline constexpr const char* HYS_LIMIT_METNI = "80";
inline constexpr const char* HYS_DOSYA_LIMIT_METNI = "14";

// Types, lower-cased, whose merged file is not uploaded to HYS.
inline constexpr std::array<std::string_view, 3> HYS_DISI_TURLER = {"diger", "maascizelgesi", "diğer"};

// The name without its last extension, as the payroll rules read it: a name
// whose only dot leads it (".pdf") has none.
std::string uzantisiz(std::string_view ad);

// The third "_"-separated field of the name without its last extension, as
// written, when there is one and it is not empty: a1_137_Terfi_05-06.pdf is "Terfi".
std::optional<std::string> tur_cikart(std::string_view isim);

// The key a type is grouped and judged by: lower-cased, with the four Turkish
// i's made one letter. Default lower-casing turns "İ" into "i" + U+0307 and
// leaves "ı" apart from "i", so "DİĞER" would miss "diğer" and "İzin" and
// "izin" would part; and a type typed in capitals on a keyboard without
// Turkish letters ("DIGER", "IZIN") means the dotted letter as often as not.
// So İ, I, ı and i all become "i" and a combining dot above after an i goes.
std::string tur_anahtari(std::string_view tur);

// Whether a type goes to HYS (its key is not in HYS_DISI_TURLER).
bool hys_turu_mu(std::string_view tur);

// One document of a group: the name of the file collected, and its PDF.
struct MaasBelgesi {
    std::string ad;                // the collected file's name, no folders
    std::filesystem::path pdf;     // as the converter returned it
};

// One output: the documents merged into it, in the order they were collected.
struct MaasGrubu {
    std::vector<MaasBelgesi> kaynaklar;
    std::string cikti_ad;          // "TOPLU_<type>.pdf", or "<name without extension>.pdf"
    bool hys = true;
};

// Groups in the order they were first met, under "tur:" + the type's key,
// or "tek:" + the lower-cased file name for a file without a type. The first
// file of a group decides its output name (the type as that file spells it) and
// whether it goes to HYS.
class MaasGruplari {
public:
    void ekle(const std::string& dosya_adi, const std::filesystem::path& pdf);
    const std::vector<MaasGrubu>& gruplar() const { return gruplar_; }
    bool bos() const { return gruplar_.empty(); }

private:
    std::vector<MaasGrubu> gruplar_;
    std::map<std::string, std::size_t> sira_;   // key -> index in gruplar_
};

// The order in which a group's documents are merged: by their file names in
// code-point order, equal names keeping the order they were collected in.
std::vector<MaasBelgesi> birlestirme_sirasi(std::vector<MaasBelgesi> kaynaklar);

// The groups' order of writing: by the lower-cased output name, ties in the order
// met; with each group's file name in the output folder, made unique within the
// run: the second "rapor.pdf" (lower-cased) becomes "rapor_2.pdf", then "rapor_3.pdf".
struct MaasCiktisi {
    std::size_t grup;      // index into the groups
    std::string ad;        // the de-duplicated file name
};
std::vector<MaasCiktisi> cikti_plani(const std::vector<MaasGrubu>& gruplar);

// The fitting budgets of the HYS files: HYS_LIMIT_MB shared in proportion to their
// sizes, so no file is squeezed harder than the others (50, 30, 20 MB get 40, 24,
// 16). When the sizes add up to nothing, each gets the whole limit.
std::vector<double> hys_butceleri(const std::vector<double>& boyutlar);

} // namespace nurvela
