#include "organizer/havuz_yazici.hpp"

#include "donusturucu/donusum_hatasi.hpp"
#include "organizer/taban_adi.hpp"
#include "organizer/yazilan_hedefler.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/yazma_engeli.hpp"
#include "pdf/kayit.hpp"
#include "pdf/onarim.hpp"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

std::string ad(const fs::path& yol)
{
    return utf8(yol.filename());
}

// Opens a source as the front door checks a PDF: a file that changed since it
// was loaded may now be missing, locked or cut short (MuPDF would repair a file
// cut short without a word and copy blank pages). One that only qpdf's repair
// opens is copied from the repaired copy, as the front door let it in.
pdf::Belge dogrulanmis_ac(const fs::path& yol, bool bellekte)
{
    std::error_code ec;
    if (!fs::is_regular_file(yol, ec))
        throw DonusumHatasi(ad(yol) + ": Dosya bulunamadı veya erişilemiyor.");
    pdf::Belge belge;
    try {
        belge = pdf::dogrulayarak_ac(yol, bellekte);
    } catch (const pdf::SistemKaynagiHatasi& e) {
        std::throw_with_nested(DonusumHatasi(
            ad(yol) + ": " + kaynak_yetmedi_metni(e.tur() == pdf::SistemKaynagiHatasi::Tur::acik_dosya)));
    } catch (const std::exception&) {
        std::throw_with_nested(DonusumHatasi(ad(yol) + ": PDF açılamadı (dosya bozuk olabilir)."));
    }
    if (belge.kilitli())
        throw DonusumHatasi(ad(yol) + ": PDF parola korumalı — önce parolayı kaldırın.");
    return belge;
}

// A skipped page's reason: the Turkish sentence, or the wording of the unforeseen.
std::string neden(const std::exception_ptr& hata)
{
    try {
        std::rethrow_exception(hata);
    } catch (const DonusumHatasi& e) {
        return e.what();
    } catch (...) {
        return beklenmeyen_hata_metni(hata);
    }
}

} // namespace

HavuzKaynaklari::Acilis HavuzKaynaklari::acilis(const fs::path& yol, bool bellekte)
{
    Acilis a;
    a.bellekte = bellekte;
    try {
        a.belge = dogrulanmis_ac(yol, bellekte);
    } catch (...) {
        a.hata = std::current_exception();
    }
    return a;
}

const pdf::Belge& HavuzKaynaklari::ac(const fs::path& yol)
{
    auto it = acik_.find(yol);
    if (it == acik_.end()) {
        if (!tumunu_tut_) {
            std::erase_if(acik_, [](const auto& a) { return !a.second.bellekte; });
        } else {
            // Each opening holds a file open: past the bound, the one used longest
            // ago is closed (a later page of it opens it again).
            std::size_t acik_dosya = 0;
            for (const auto& [y, a] : acik_)
                acik_dosya += a.belge && !a.bellekte;
            while (acik_dosya >= ACIK_SINIRI) {
                auto eski = acik_.end();
                for (auto a = acik_.begin(); a != acik_.end(); ++a)
                    if (a->second.belge && !a->second.bellekte &&
                        (eski == acik_.end() || a->second.son_kullanim < eski->second.son_kullanim))
                        eski = a;
                acik_.erase(eski);
                --acik_dosya;
            }
        }
        it = acik_.emplace(yol, acilis(yol, false)).first;
    }
    it->second.son_kullanim = ++saat_;
    if (it->second.hata)
        std::rethrow_exception(it->second.hata);
    return *it->second.belge;
}

void HavuzKaynaklari::bellege_al(const fs::path& yol)
{
    const auto it = acik_.find(yol);
    if (it == acik_.end() || !it->second.bellekte)
        acik_.insert_or_assign(yol, acilis(yol, true));
}

void _sayfa_kopyala(pdf::SayfaKopyalayici& hedef_doc, HavuzKaynaklari& kaynaklar, const YazilacakSayfa& veri)
{
    const pdf::Belge& kaynak = kaynaklar.ac(veri.path);
    const std::string sayfa = std::to_string(veri.page_index + 1) + ". sayfa";
    if (veri.page_index < 0 || veri.page_index >= kaynak.sayfa_sayisi())
        throw DonusumHatasi(ad(veri.path) + ": " + sayfa + " artık yok.");
    try {
        hedef_doc.sayfa_kopyala(kaynak, utf8(veri.path), veri.page_index, veri.rotation);
    } catch (const std::exception&) {
        std::throw_with_nested(DonusumHatasi(ad(veri.path) + ": " + sayfa + " kopyalanamadı."));
    }
}

void _ayir_pdf_yaz(pdf::Belge& doc, const fs::path& hedef, const Temizle& temizle)
{
    try {
        pdf::kaydet(doc, hedef, pdf::KayitAyari::duz());
        return;
    } catch (const std::exception&) {
        // The render service may hold the target open (a source picked as the
        // target), and the system then refuses to replace it.
    }
    if (temizle)
        temizle();
    try {
        pdf::kaydet(doc, hedef, pdf::KayitAyari::duz());
    } catch (const std::exception&) {
        // MuPDF and the file system word this in English and name a temporary file.
        std::throw_with_nested(DonusumHatasi(yazma_hatasi_metni(hedef, yazma_engeli(hedef))));
    }
}

void sayfalari_birlestir(const std::vector<YazilacakSayfa>& sayfalar, const fs::path& hedef,
                         const Ilerleme& ilerleme, const Temizle& temizle)
{
    if (sayfalar.empty())
        throw DonusumHatasi("Havuz boş!");
    pdf::Belge yeni = pdf::Belge::yeni();
    {
        HavuzKaynaklari kaynaklar(true);
        pdf::SayfaKopyalayici kopyalayici(yeni, pdf::YerImleri::yok);
        const int toplam = static_cast<int>(sayfalar.size());
        for (int i = 0; i < toplam; ++i) {
            _sayfa_kopyala(kopyalayici, kaynaklar, sayfalar[i]);
            if (ilerleme)
                ilerleme(i + 1, toplam);
        }
        kopyalayici.bitir();
    } // every source closed here: the target may be one of them
    _ayir_pdf_yaz(yeni, hedef, temizle);
}

std::string sayfa_dosya_adi(const std::string& taban, int idx, int toplam)
{
    const std::size_t genislik = std::max<std::size_t>(3, std::to_string(std::max(1, toplam)).size());
    std::string numara = std::to_string(idx + 1);
    if (numara.size() < genislik)
        numara.insert(0, genislik - numara.size(), '0');
    return taban + "_" + numara + ".pdf";
}

AyriKayitSonucu bloklari_yaz(const std::vector<std::vector<YazilacakSayfa>>& bloklar, const fs::path& klasor,
                             const std::string& taban, const Ilerleme& ilerleme, const Temizle& temizle)
{
    if (const std::optional<std::string> sorun = taban_adi_sorunu(taban))
        throw DonusumHatasi(*sorun);
    const int toplam = static_cast<int>(bloklar.size());
    std::vector<fs::path> hedefler;
    std::set<std::u16string> hedef_anahtarlari;
    for (int i = 0; i < toplam; ++i) {
        hedefler.push_back(klasor / utf8_yol(sayfa_dosya_adi(taban, i, toplam)));
        hedef_anahtarlari.insert(hedef_anahtari(hedefler.back()));
    }
    // A source under one of the new names would be replaced before its own pages
    // are copied: it is read whole first.
    HavuzKaynaklari kaynaklar;
    for (const std::vector<YazilacakSayfa>& blok : bloklar)
        for (const YazilacakSayfa& s : blok)
            if (hedef_anahtarlari.count(hedef_anahtari(s.path)))
                kaynaklar.bellege_al(s.path);

    AyriKayitSonucu sonuc;
    for (int i = 0; i < toplam; ++i) {
        try {
            pdf::Belge yeni = pdf::Belge::yeni();
            pdf::SayfaKopyalayici kopyalayici(yeni, pdf::YerImleri::yok);
            for (const YazilacakSayfa& s : bloklar[static_cast<std::size_t>(i)])
                _sayfa_kopyala(kopyalayici, kaynaklar, s);
            kopyalayici.bitir();
            _ayir_pdf_yaz(yeni, hedefler[static_cast<std::size_t>(i)], temizle);
            ++sonuc.kaydedilen;
        } catch (...) {
            sonuc.atlananlar.emplace_back(i, neden(std::current_exception()));
        }
        if (ilerleme)
            ilerleme(i + 1, toplam);
    }
    return sonuc;
}

AyriKayitSonucu sayfalari_ayri_yaz(const std::vector<YazilacakSayfa>& sayfalar, const fs::path& klasor,
                                   const std::string& taban, const Ilerleme& ilerleme, const Temizle& temizle)
{
    std::vector<std::vector<YazilacakSayfa>> bloklar;
    bloklar.reserve(sayfalar.size());
    for (const YazilacakSayfa& s : sayfalar)
        bloklar.push_back({s});
    return bloklari_yaz(bloklar, klasor, taban, ilerleme, temizle);
}

} // namespace nurvela
