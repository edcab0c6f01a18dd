#pragma once
// The one failure meant for the user's eyes: its message is a short Turkish
// sentence that every caller shows as it is, without a type name in front.

#include <stdexcept>
#include <string>

namespace nurvela {

class DonusumHatasi : public std::runtime_error {
public:
    explicit DonusumHatasi(const std::string& mesaj) : std::runtime_error(mesaj) {}
};

// A PDF that could not be opened because the system ran short (too many files
// open at once, or memory): said so, never as a damaged file.
inline std::string kaynak_yetmedi_metni(bool acik_dosya)
{
    return acik_dosya ? "PDF açılamadı: aynı anda açık dosya sayısı sistemin sınırına ulaştı (dosya bozuk değil)."
                      : "PDF açılamadı: bellek yetmedi (dosya bozuk değil).";
}

} // namespace nurvela
