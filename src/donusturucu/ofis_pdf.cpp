// Word-processor documents and presentations. This stand-in has no Office chain
// yet: every document ends with the chain's final message, as when neither Office
// nor LibreOffice could convert it.

#include "donusturucu/donusturucu.hpp"

namespace nurvela {

struct Donusturucu::OfisDurumu {};

std::shared_ptr<Donusturucu::OfisDurumu> Donusturucu::ofis_durumu_yap()
{
    return std::make_shared<OfisDurumu>();
}

void Donusturucu::kapat()
{
}

void Donusturucu::ofis_pdf(const std::filesystem::path&, const std::filesystem::path&, const std::string&)
{
    throw DonusumHatasi("Bu belge PDF'e çevrilemedi. Word veya LibreOffice gerekiyor; dilerseniz belgeyi "
                        "kendiniz açıp 'PDF olarak kaydet' ile çevirip öyle ekleyebilirsiniz.  "
                        "(LibreOffice kurulu değil)");
}

} // namespace nurvela
