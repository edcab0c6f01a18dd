#include "organizer/taban_adi.hpp"

#include <string_view>

namespace nurvela {

namespace {

// A file name may take 255 bytes on Linux and 255 UTF-16 units on Windows; the
// number and ".pdf" need the rest.
constexpr std::size_t EN_UZUN_BAYT = 200;
constexpr std::string_view YASAK = "\\/:*?\"<>|";

} // namespace

std::optional<std::string> taban_adi_sorunu(const std::string& taban)
{
    if (taban.empty())
        return "Taban adı boş olamaz.";
    // Bytes below 0x80 are the characters themselves in UTF-8.
    for (const char c : taban) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "Taban adı denetim karakteri içeremez.";
        if (YASAK.find(c) != std::string_view::npos)
            return std::string("Taban adında “") + c + "” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz).";
    }
    if (taban.size() > EN_UZUN_BAYT)
        return "Taban adı çok uzun; daha kısa bir ad yazın.";
    return std::nullopt;
}

} // namespace nurvela
