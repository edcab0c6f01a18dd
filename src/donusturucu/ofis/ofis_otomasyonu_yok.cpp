// Systems without Word and PowerPoint: the converter does not try Office there
// (OFIS_DESTEKLI is false), and a job that reaches this stand-in anyway is refused.

#include "donusturucu/ofis/ofis_otomasyonu.hpp"

namespace nurvela {
namespace {

class OfisYok final : public OfisOtomasyonu {
public:
    void word_disa_aktar(const std::filesystem::path&, const std::filesystem::path&) override { reddet(); }
    void sunum_disa_aktar(const std::filesystem::path&, const std::filesystem::path&) override { reddet(); }
    void uygulamalari_kapat() override {}

private:
    [[noreturn]] static void reddet() { throw OfisHatasi("Word ve PowerPoint bu sistemde yok."); }
};

} // namespace

std::unique_ptr<OfisOtomasyonu> ofis_otomasyonu_yap()
{
    return std::make_unique<OfisYok>();
}

} // namespace nurvela
