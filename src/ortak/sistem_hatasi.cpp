/*
 * Turns a failure into a Turkish sentence for the user. kullanici_mesaji rethrows the exception
 * and chooses the wording by its type; for file and system errors it adds the reason sistem_nedeni
 * finds for the error code. Other exceptions keep their own message.
 */
#include "ortak/sistem_hatasi.hpp"

#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"

#include <filesystem>
#include <utility>

namespace nurvela {

std::string sistem_nedeni(const std::error_code& ec)
{
    using std::errc;
    // Compared as conditions, so Windows' own codes meet their POSIX kin.
    static const std::pair<errc, const char*> nedenler[] = {
        {errc::no_such_file_or_directory, "bulunamadı"},
        {errc::permission_denied, "erişim izni yok"},
        {errc::operation_not_permitted, "erişim izni yok"},
        {errc::not_a_directory, "yolda klasör yerine bir dosya var"},
        {errc::is_a_directory, "bu adda bir klasör var"},
        {errc::file_exists, "bu adda bir dosya var"},
        {errc::no_space_on_device, "diskte yer kalmadı"},
        {errc::read_only_file_system, "disk yalnız okunabilir"},
        {errc::filename_too_long, "ad ya da yol çok uzun"},
        {errc::too_many_files_open, "açık dosya sayısı sınırda"},
        {errc::too_many_files_open_in_system, "açık dosya sayısı sınırda"},
        {errc::device_or_resource_busy, "dosya başka bir programda açık"},
        {errc::text_file_busy, "dosya başka bir programda açık"},
        {errc::io_error, "disk okunurken ya da yazılırken hata oluştu"},
        {errc::cross_device_link, "başka bir diske taşınamadı"},
        {errc::directory_not_empty, "klasör boş değil"},
        {errc::file_too_large, "dosya çok büyük"},
        {errc::not_enough_memory, "bellek yetmedi"},
        {errc::invalid_argument, "geçersiz ad ya da yol"},
    };
    // The comparison asks the code's category whether it is equivalent, so the raw numbers may
    // differ. A code that matches no row is shown by its number.
    for (const auto& [kod, neden] : nedenler)
        if (ec == kod)
            return neden;
    return "sistem hatası " + std::to_string(ec.value());
}

std::string kullanici_mesaji(const std::exception_ptr& hata)
{
    if (!hata)
        return {};
    try {
        // filesystem_error derives from system_error, so its handler has to come first or the file
        // name would be lost.
        std::rethrow_exception(hata);
    } catch (const std::filesystem::filesystem_error& e) {
        const std::string neden = " (" + sistem_nedeni(e.code()) + ")";
        // Renaming and copying report two paths, the second being the target. A rename to b.pdf on
        // a full disk gives "Dosya yazılamadı: b.pdf (diskte yer kalmadı)". Only the last path
        // component is shown.
        if (!e.path2().empty())
            return "Dosya yazılamadı: " + utf8(e.path2().filename()) + neden;
        if (!e.path1().empty())
            return "Dosyaya erişilemedi: " + utf8(e.path1().filename()) + neden;
        return "Dosya işlemi yapılamadı" + neden;
    } catch (const std::system_error& e) {
        return "Sistem hatası: " + sistem_nedeni(e.code());
    } catch (...) {
        // Empty for anything not derived from std::exception, so a caller has to expect an empty
        // text.
        return hata_mesaji(hata);
    }
}

} // namespace nurvela
