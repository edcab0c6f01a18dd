#include "donusturucu/ofis_zinciri.hpp"

#include "donusturucu/ofis/libre_donustur.hpp"
#include "ortak/surec.hpp"
#include "ortak/dosya.hpp"

namespace fs = std::filesystem;

namespace nurvela {

namespace {

bool dolu(const fs::path& yol)
{
    std::error_code ec;
    const auto boyut = fs::file_size(yol, ec);
    return !ec && boyut > 0;
}

} // namespace

OfisZinciri::OfisZinciri(fs::path gecici_klasor, DurumBildir bildir, OfisAyari ayar)
    : gecici_klasor_(std::move(gecici_klasor)), bildir_(std::move(bildir)), ayar_(std::move(ayar)),
      isci_(ayar_.otomasyon, ayar_.bosta_kapat)
{
}

void OfisZinciri::ofis_pdf(const fs::path& kaynak, const fs::path& hedef, DosyaTuru tur)
{
    std::vector<std::string> nedenler;
    // Set when LibreOffice ran on the document and still gave no PDF: then the
    // document is the trouble, not a missing program, and the message says so.
    std::string neden_cumlesi;

    // Once Office has been given up, it is skipped without a reason.
    if (ayar_.ofis_dene && !isci_.arizali()) {
        bildir_("Office ile dönüştürülüyor…");
        try {
            if (ofis_ile(kaynak, hedef, tur))
                return;
            nedenler.push_back("Office çıktı üretmedi");
        } catch (const std::exception& h) {
            nedenler.push_back("Office: " + kisa(h));
        }
    }

    if (const auto soffice = libreoffice_bul()) {
        bildir_("LibreOffice ile dönüştürülüyor…");
        try {
            libre_donustur(*soffice, kaynak, hedef);
            if (dolu(hedef))
                return;
            nedenler.push_back("LibreOffice çıktı üretmedi");
            neden_cumlesi = "LibreOffice boş bir çıktı üretti.";
        } catch (const SurecZamanAsimi& h) {
            nedenler.push_back("LibreOffice: " + kisa(h));
            neden_cumlesi = "LibreOffice belgeyi zamanında çeviremedi; belge çok büyük ya da bozuk olabilir.";
        } catch (const SurecBaslatilamadi& h) {
            nedenler.push_back("LibreOffice: " + kisa(h));
        } catch (const std::exception& h) {
            nedenler.push_back("LibreOffice: " + kisa(h));
            neden_cumlesi = "LibreOffice belgeyi açamadı; dosya bozuk ya da desteklenmeyen bir biçimde olabilir.";
        }
    } else {
        nedenler.push_back("LibreOffice kurulu değil");
    }

    std::string birlesik;
    for (const std::string& n : nedenler)
        birlesik += (birlesik.empty() ? "" : " · ") + n;
    if (!neden_cumlesi.empty())
        throw DonusumHatasi("Bu belge PDF'e çevrilemedi: " + neden_cumlesi + "  (" + birlesik + ")");
    throw DonusumHatasi("Bu belge PDF'e çevrilemedi. Word veya LibreOffice gerekiyor; dilerseniz belgeyi kendiniz "
                        "açıp 'PDF olarak kaydet' ile çevirip öyle ekleyebilirsiniz.  (" +
                        birlesik + ")");
}

// Office exports beside the target under a name of its own, and only an export
// finished in time is moved into place: a job given up as stuck may still write
// when Office comes back, and must not write over what LibreOffice has put there.
bool OfisZinciri::ofis_ile(const fs::path& kaynak, const fs::path& hedef, DosyaTuru tur)
{
    const fs::path ara = hedef.parent_path() / utf8_yol(utf8(hedef.stem()) + ".ofis.pdf");
    const bool sunum = tur == DosyaTuru::sunum;
    isci_.calistir(
        [kaynak, ara, sunum](OfisOtomasyonu& o) {
            if (sunum)
                o.sunum_disa_aktar(kaynak, ara);
            else
                o.word_disa_aktar(kaynak, ara);
        },
        ayar_.ofis_zaman_asimi);
    std::error_code ec;
    if (!dolu(ara)) {
        fs::remove(ara, ec);
        return false;
    }
    yerine_tasi(ara, hedef);
    return true;
}

std::optional<fs::path> OfisZinciri::libreoffice_bul()
{
    return libre_.bul();
}

void OfisZinciri::libre_donustur(const fs::path& soffice, const fs::path& kaynak, const fs::path& hedef)
{
    nurvela::libre_donustur(soffice, kaynak, hedef, gecici_klasor_);
}

} // namespace nurvela
