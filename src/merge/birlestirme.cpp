#include "merge/birlestirme.hpp"

#include "ortak/yazma_engeli.hpp"
#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"

#include <exception>
#include <stdexcept>

namespace nurvela {

BirlestirmeSonucu pdfleri_birlestir(const std::vector<std::filesystem::path>& girdiler,
                                    const std::filesystem::path& hedef,
                                    const BirlestirmeIlerlemesi& ilerleme)
{
    pdf::Belge yeni = pdf::Belge::yeni();
    BirlestirmeSonucu sonuc;
    const int toplam = static_cast<int>(girdiler.size());
    for (int i = 0; i < toplam; ++i) {
        try {
            // Each input is open only while its pages are copied; a graft map per
            // input copies the fonts and images its pages share once.
            const pdf::Belge kaynak = pdf::Belge::ac(girdiler[i]);
            const int once = yeni.sayfa_sayisi();
            try {
                pdf::sayfalari_kopyala(yeni, kaynak);
            } catch (...) {
                // Leave no half of a document behind.
                yeni.sayfalari_sil(once, yeni.sayfa_sayisi());
                throw;
            }
        } catch (const std::exception&) {
            ++sonuc.atlanan;
        }
        if (ilerleme)
            ilerleme(i + 1, toplam);
    }
    sonuc.sayfa_sayisi = yeni.sayfa_sayisi();
    if (sonuc.sayfa_sayisi == 0)
        throw std::runtime_error("hiçbir sayfa eklenemedi");
    try {
        pdf::kaydet(yeni, hedef, pdf::KayitAyari::duz());
    } catch (const std::exception&) {
        // MuPDF and the file system word this in English and name a temporary file.
        std::throw_with_nested(std::runtime_error(yazma_hatasi_metni(hedef, yazma_engeli(hedef))));
    }
    return sonuc;
}

} // namespace nurvela
