#include "donusturucu/donusturucu.hpp"

namespace nurvela {

void Donusturucu::metin_pdf(const std::filesystem::path&, const std::filesystem::path&)
{
    throw DonusumHatasi("Metin dosyasının kodlaması çözülemedi.");
}

} // namespace nurvela
