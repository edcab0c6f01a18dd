#pragma once
// The settings store: ayarlar.json in the per-user folder, loaded once, kept in
// memory in key order, and rewritten whole on every change. Reading never fails
// (any problem gives an empty record, so every key falls back to its default);
// writing never disturbs the user (a failed write is silent, the value holds for
// the run). UI thread only: a background thread must not touch settings.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace nurvela {

using AyarKaydi = nlohmann::ordered_json;

// Keys beyond the first three: the organizer's column count (a whole number) and
// whether a save of the organizer opens its folder afterwards (off by default).
inline constexpr const char* SUTUN_AYARI = "sutun_sayisi";
inline constexpr const char* KAYIT_KLASORU_AYARI = "kayittan_sonra_klasoru_ac";
// Whether photos of paper are straightened into pages as they are converted (off
// by default), and the look of those pages (app/belge_ayari.hpp reads both).
inline constexpr const char* BELGE_DUZELT_AYARI = "belge_fotograflarini_duzelt";
inline constexpr const char* BELGE_GORUNUMU_AYARI = "belge_gorunumu";

class AyarDeposu {
public:
    // `ayar_dosyasi` is AYAR_DOSYASI, `eski_ayar_dosyasi` the file in the older
    // per-user folder that is taken over once; `taban_dizin` is where dialogs
    // start when no folder is remembered. Loads at once (_ayarlar_yukle).
    AyarDeposu(std::filesystem::path ayar_dosyasi, std::filesystem::path eski_ayar_dosyasi,
               std::filesystem::path taban_dizin);

    // The stored value if it has exactly the type of the default: for a bool
    // default only JSON true/false count (1 or "true" give the default).
    bool _ayar_oku(const std::string& anahtar, bool varsayilan) const;
    // Only a whole JSON number within int counts (4.0, "4" or true give the default).
    int _ayar_oku(const std::string& anahtar, int varsayilan) const;
    std::string _ayar_oku(const std::string& anahtar, const std::string& varsayilan) const;
    std::string _ayar_oku(const std::string& anahtar, const char* varsayilan) const
    {
        return _ayar_oku(anahtar, std::string(varsayilan));
    }

    // Sets the value in memory first, then writes the whole record.
    void _ayar_yaz(const std::string& anahtar, AyarKaydi deger);

    // The remembered folder if it still exists, else the base folder.
    std::filesystem::path _son_klasor() const;
    // Remembers `yol` if it is a folder, else the folder that holds it (a save
    // dialog hands over a file that does not exist yet). Empty paths and folders
    // that do not exist are ignored.
    void _son_klasor_yaz(const std::filesystem::path& yol);

    const AyarKaydi& _ayarlar() const { return ayarlar_; }
    const std::filesystem::path& taban_dizin() const { return taban_dizin_; }

    // The file's exact text for a record: 2-blank indent, UTF-8 as it is, no line
    // end after the closing brace, CR LF line ends on Windows.
    static std::string dosya_metni(const AyarKaydi& kayit);

private:
    void _eski_ayarlari_goc_ettir() const;
    AyarKaydi _ayarlar_yukle() const;

    std::filesystem::path ayar_dosyasi_, eski_ayar_dosyasi_, taban_dizin_;
    AyarKaydi ayarlar_;
};

} // namespace nurvela
