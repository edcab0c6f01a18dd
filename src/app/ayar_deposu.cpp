/*
 * Holds the settings as one JSON object in memory, filled once at construction, after an older
 * settings file has been taken over if there is no current one. Reads are answered from memory and
 * fall back to the caller's default; a write changes memory first and then replaces the whole file
 * through a temporary one. File errors do not reach the caller: loading falls back to an empty
 * object, and a failed save leaves the new value in memory.
 */
#include "app/ayar_deposu.hpp"

#include "ortak/dosya.hpp"

#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace nurvela {

// The loader in the last initializer reads both file paths, and members initialize in declaration
// order, so the paths must stay declared before ayarlar_.
AyarDeposu::AyarDeposu(fs::path ayar_dosyasi, fs::path eski_ayar_dosyasi, fs::path taban_dizin)
    : ayar_dosyasi_(std::move(ayar_dosyasi)),
      eski_ayar_dosyasi_(std::move(eski_ayar_dosyasi)),
      taban_dizin_(std::move(taban_dizin)),
      ayarlar_(_ayarlar_yukle())
{
}

void AyarDeposu::_eski_ayarlari_goc_ettir() const
{
    try {
        std::error_code ec;
        // An error while looking for the current file also stops the takeover, since the file may
        // exist.
        if (fs::exists(ayar_dosyasi_, ec) || ec || !fs::is_regular_file(eski_ayar_dosyasi_, ec))
            return;
        fs::create_directories(ayar_dosyasi_.parent_path());
        // Copied beside the target with its time, then moved into place, so an
        // interrupted copy never stands as the new file and blocks the takeover.
        const fs::path ara = gecici_ad(ayar_dosyasi_);
        try {
            fs::copy_file(eski_ayar_dosyasi_, ara);
            fs::last_write_time(ara, fs::last_write_time(eski_ayar_dosyasi_));
            // Looked for again because a rename can silently replace an existing file, and newer
            // settings must win over the old ones.
            if (fs::exists(ayar_dosyasi_))
                throw fs::filesystem_error("settings file appeared meanwhile", ayar_dosyasi_,
                                           std::make_error_code(std::errc::file_exists));
            fs::rename(ara, ayar_dosyasi_);
        } catch (...) {
            // Uses the error_code form so that cleaning up cannot throw in place of the original
            // error.
            fs::remove(ara, ec);
            throw;
        }
    } catch (...) {
        // No takeover; loading goes on as if there were no old file.
    }
}

AyarKaydi AyarDeposu::_ayarlar_yukle() const
{
    _eski_ayarlari_goc_ettir();
    try {
        std::ifstream girdi(ayar_dosyasi_, std::ios::binary);
        if (!girdi)
            return AyarKaydi::object();
        const std::string metin(std::istreambuf_iterator<char>(girdi), {});
        // Broken JSON comes back as a discarded value, which is not an object, so it ends as empty
        // settings just as a top-level array does.
        AyarKaydi kayit = AyarKaydi::parse(metin, nullptr, /*allow_exceptions=*/false);
        return kayit.is_object() ? kayit : AyarKaydi::object();
    } catch (...) {
        return AyarKaydi::object();
    }
}

bool AyarDeposu::_ayar_oku(const std::string& anahtar, bool varsayilan) const
{
    const auto it = ayarlar_.find(anahtar);
    // The type must match exactly: a stored 1 or "true" gives the default.
    return it != ayarlar_.end() && it->is_boolean() ? it->get<bool>() : varsayilan;
}

int AyarDeposu::_ayar_oku(const std::string& anahtar, int varsayilan) const
{
    const auto it = ayarlar_.find(anahtar);
    if (it == ayarlar_.end() || !it->is_number_integer())
        return varsayilan;
    // The parser stores non-negative integers as unsigned, so the two ranges are checked apart.
    // 3000000000 gives the default instead of wrapping to a negative int; 5.0 is a float and was
    // turned away above.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(u) : varsayilan;
    }
    const auto i = it->get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX ? static_cast<int>(i) : varsayilan;
}

std::string AyarDeposu::_ayar_oku(const std::string& anahtar, const std::string& varsayilan) const
{
    const auto it = ayarlar_.find(anahtar);
    return it != ayarlar_.end() && it->is_string() ? it->get<std::string>() : varsayilan;
}

std::string AyarDeposu::dosya_metni(const AyarKaydi& kayit)
{
    // Invalid UTF-8, possible in a folder name, becomes a replacement character; the default
    // handler would throw and lose the save.
    std::string metin = kayit.dump(2, ' ', /*ensure_ascii=*/false, AyarKaydi::error_handler_t::replace);
#ifdef _WIN32
    // JSON strings never hold a raw line end, so every '\n' here is a layout one.
    std::string crlf;
    for (char c : metin) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    metin.swap(crlf);
#endif
    return metin;
}

void AyarDeposu::_ayar_yaz(const std::string& anahtar, AyarKaydi deger)
{
    ayarlar_[anahtar] = std::move(deger);
    fs::path ara;
    try {
        fs::create_directories(ayar_dosyasi_.parent_path());
        ara = gecici_ad(ayar_dosyasi_);
        {
            std::ofstream cikti(ara, std::ios::binary | std::ios::trunc);
            cikti << dosya_metni(ayarlar_);
            // Closed before the test, so a failure in the final flush, such as a full disk, is
            // noticed before the good file is replaced.
            cikti.close();
            if (!cikti)
                throw std::runtime_error("settings not written");
        }
        yerine_tasi(ara, ayar_dosyasi_);
    } catch (...) {
        std::error_code ec;
        // Still empty if creating the folder or choosing the name failed; then there is nothing to
        // remove.
        if (!ara.empty())
            fs::remove(ara, ec);
    }
}

fs::path AyarDeposu::_son_klasor() const
{
    const std::string kayitli = _ayar_oku("son_klasor", std::string());
    std::error_code ec;
    // A remembered folder may since have been deleted or unmounted, so it is checked at each call.
    if (!kayitli.empty() && fs::is_directory(utf8_yol(kayitli), ec))
        return utf8_yol(kayitli);
    return taban_dizin_;
}

void AyarDeposu::_son_klasor_yaz(const fs::path& yol)
{
    if (yol.empty())
        return;
    std::error_code ec;
    // A file such as /a/b.pdf stores /a. A path that does not exist is treated the same way, and
    // nothing is stored unless the parent is a folder.
    const fs::path klasor = fs::is_directory(yol, ec) ? yol : yol.parent_path();
    if (klasor.empty() || !fs::is_directory(klasor, ec))
        return;
    _ayar_yaz("son_klasor", utf8(klasor));
}

} // namespace nurvela
