#include "donusturucu/donusturucu.hpp"

namespace nurvela {

void Donusturucu::resim_pdf(const std::filesystem::path&, const std::filesystem::path&)
{
    throw DonusumHatasi("Resimden sayfa üretilemedi.");
}

} // namespace nurvela
