/*
 * Collects the pages of a group in one new document and saves it once, after every source has been
 * tried; a source that fails is rolled back and reported, and the rest go on.
 */
#include "payroll/maas_birlestir.hpp"

#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"
#include "pdf/onarim.hpp"

#include <stdexcept>

namespace nurvela {

void grubu_birlestir(const std::vector<MaasBelgesi>& belgeler, const std::filesystem::path& hedef,
                     const std::function<void(const std::string& ad)>& basarisiz)
{
    pdf::Belge yeni = pdf::Belge::yeni();
    for (const MaasBelgesi& b : belgeler) {
        // Marks where this document's pages begin: with 5 before and 2 copied at the failure,
        // sayfalari_sil gets 5 and 7.
        const int once = yeni.sayfa_sayisi();
        try {
            const pdf::Belge kaynak = pdf::dogrulayarak_ac(b.pdf);
            pdf::sayfalari_kopyala(yeni, kaynak);
        } catch (const std::exception&) {
            // No half of a document stays behind.
            if (yeni.sayfa_sayisi() > once)
                yeni.sayfalari_sil(once, yeni.sayfa_sayisi());
            basarisiz(b.ad);
        }
    }
    if (yeni.sayfa_sayisi() == 0)
        throw std::runtime_error("hiçbir sayfa eklenemedi");
    pdf::kaydet(yeni, hedef, pdf::KayitAyari::sikistirilmis(4));
}

} // namespace nurvela
