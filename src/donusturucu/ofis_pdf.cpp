// Word-processor documents and presentations go through the converter's Office
// chain, which lives as long as the converter.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/ofis_zinciri.hpp"

namespace nurvela {

struct Donusturucu::OfisDurumu : OfisZinciri {
    using OfisZinciri::OfisZinciri;
};

std::shared_ptr<Donusturucu::OfisDurumu> Donusturucu::ofis_durumu_yap()
{
    return std::make_shared<OfisDurumu>(gecici_klasor_, [this](const std::string& mesaj) { bildir(mesaj); });
}

void Donusturucu::kapat()
{
    ofis_->kapat();
}

void Donusturucu::ofis_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, DosyaTuru tur)
{
    ofis_->ofis_pdf(kaynak, hedef, tur);
}

} // namespace nurvela
