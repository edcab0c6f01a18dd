// What the POSIX and Windows child-process sources share.

#include "ortak/surec.hpp"

#include <algorithm>

namespace nurvela {

namespace {

// Applies to each output text separately and counts bytes, so the cut can fall inside a character.
constexpr std::size_t KAYDEDILEN_AZAMI = 1 << 20;

std::string sure_metni(std::chrono::milliseconds sure)
{
    // Rounds up to whole seconds: 1500 ms reads as 2 and 1 ms as 1, not 0.
    const auto saniye = (sure.count() + 999) / 1000;
    return std::to_string(saniye) + " saniyede bitmedi, durduruldu.";
}

} // namespace

SurecZamanAsimi::SurecZamanAsimi(std::chrono::milliseconds sure) : std::runtime_error(sure_metni(sure)) {}

void ciktiya_ekle(std::string& hedef, const char* veri, std::size_t n)
{
    // The min keeps the unsigned subtraction from wrapping when hedef is already past the limit.
    const std::size_t yer = KAYDEDILEN_AZAMI - std::min(KAYDEDILEN_AZAMI, hedef.size());
    hedef.append(veri, std::min(yer, n));
}

} // namespace nurvela
