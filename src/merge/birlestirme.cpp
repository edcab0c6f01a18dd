#include "merge/birlestirme.hpp"

#include "ortak/dosya.hpp"
#include "ortak/yazma_engeli.hpp"
#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"
#include "pdf/onarim.hpp"

#include <exception>
#include <stdexcept>

namespace nurvela {
namespace {

// "Rapor.docx" -> "Rapor"; a converted input keeps the name the user chose, never
// the temporary one.
std::string baslik(const BirlestirmeGirdisi& g)
{
    const std::filesystem::path ad = g.ad.empty() ? g.pdf.filename() : utf8_yol(g.ad).filename();
    return utf8(ad.stem());
}

} // namespace

BirlestirmeSonucu pdfleri_birlestir(const std::vector<BirlestirmeGirdisi>& girdiler,
                                    const std::filesystem::path& hedef,
                                    const BirlestirmeIlerlemesi& ilerleme)
{
    pdf::Belge yeni = pdf::Belge::yeni();
    pdf::SayfaKopyalayici kopyalayici(yeni, pdf::YerImleri::belge_basina);
    BirlestirmeSonucu sonuc;
    const int toplam = static_cast<int>(girdiler.size());
    for (int i = 0; i < toplam; ++i) {
        const BirlestirmeGirdisi& girdi = girdiler[i];
        // Each input is open only while its pages are copied; a failed copy
        // takes its pages out again. Read whole in one go: copying streams from
        // a file reads and seeks every 4 KB.
        pdf::Belge kaynak = girdi.ac ? girdi.ac() : pdf::Belge();
        try {
            if (!girdi.ac)
                kaynak = pdf::dogrulayarak_ac(girdi.pdf, true);
            kopyalayici.belge_kopyala(kaynak, baslik(girdi));
        } catch (const std::exception&) {
            ++sonuc.atlanan;
        }
        if (ilerleme)
            ilerleme(i + 1, toplam);
    }
    kopyalayici.bitir();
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
