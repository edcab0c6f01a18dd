// Splitting a PDF into page ranges that stay under a size limit. Ranges are cut
// by what their pages really weigh once written: each object a range reaches
// counts once, so a font or an image that every page shares is paid once per
// part, not once per page (pdf/agirlik.hpp). Every part is written and measured;
// one that still comes out too large is cut shorter by the weight it was off.

#include "compress/kaynak.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/ad_anahtari.hpp"
#include "ortak/dosya.hpp"
#include "ortak/yazma_engeli.hpp"
#include "pdf/agirlik.hpp"
#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"
#include "pdf/tekrar.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

// Room left below the limit for what the weights cannot foresee (a part's
// bookmarks and form fields, the rounding of the deflater).
constexpr double PAY = 0.995;
// Every part carries the stem it was cut from under this key of its document
// information, so that cleaning removes our own parts and nothing a user named
// alike (rapor_2024.pdf beside rapor.pdf).
constexpr const char* PARCA_ANAHTARI = "NurvelaParca";

// Pages from `ilk` on, as many as fit `hedef` bytes by their weights (at least one).
class Tartici {
public:
    explicit Tartici(pdf::SayfaAgirliklari a) : a_(std::move(a)), damga_(a_.boy.size(), -1) {}

    // The last page of the range that starts at `ilk` and weighs at most `hedef`.
    int son_sayfa(int ilk, double hedef)
    {
        ++tur_;
        const int n = static_cast<int>(a_.nesneler.size());
        double toplam = static_cast<double>(pdf::parca_ek_yuku(0));
        int son = ilk;
        for (int i = ilk; i < n; ++i) {
            double ek = static_cast<double>(pdf::parca_ek_yuku(1) - pdf::parca_ek_yuku(0));
            for (int num : a_.nesneler[i])
                if (damga_[num] != tur_)
                    ek += static_cast<double>(a_.boy[num]);
            if (i > ilk && toplam + ek > hedef)
                break;
            for (int num : a_.nesneler[i])
                damga_[num] = tur_;
            toplam += ek;
            son = i;
        }
        return son;
    }

private:
    const pdf::SayfaAgirliklari a_;
    std::vector<int> damga_;   // the pass that last counted each object
    int tur_ = 0;
};

void sessizce_sil(const fs::path& yol)
{
    std::error_code ec;
    fs::remove(yol, ec);
}

bool bizim_parcamiz(const fs::path& yol, const std::string& kok)
{
    try {
        const pdf::Belge b = pdf::Belge::ac(yol);
        return !b.kilitli() && b.bilgi(PARCA_ANAHTARI) == kok;
    } catch (const std::exception&) {
        return false; // not a PDF we can read: not ours
    }
}

// Parts of an earlier split of the same stem: exactly "{stem}_<digits>.pdf" and
// marked as parts of that stem. Spared names are matched as Windows matches
// names, the pattern with case. Unmarked files stay, parts written before the
// mark existed among them.
void eski_parcalari_sil(const fs::path& klasor, const std::string& kok, const std::set<std::u16string>& korunan)
{
    const std::string onek = kok + "_";
    std::error_code ec;
    for (fs::directory_iterator it(klasor, ec), son; !ec && it != son; it.increment(ec)) {
        const std::string ad = utf8(it->path().filename());
        if (ad.size() <= onek.size() + 4 || ad.compare(0, onek.size(), onek) != 0 ||
            ad.compare(ad.size() - 4, 4, ".pdf") != 0)
            continue;
        const std::string sayi = ad.substr(onek.size(), ad.size() - onek.size() - 4);
        if (!std::all_of(sayi.begin(), sayi.end(), [](unsigned char ch) { return ch >= '0' && ch <= '9'; }))
            continue;
        if (korunan.count(ad_anahtari(it->path().filename())) || !bizim_parcamiz(it->path(), kok))
            continue;
        sessizce_sil(it->path());
    }
}

// Called inside a catch block. The user knows the source, not our temporary
// names: the message names the source and what kept the folder from a part.
[[noreturn]] void bolunemedi(const fs::path& kaynak, const fs::path& yazilan)
{
    const std::string engel = yazma_engeli(yazilan);
    std::throw_with_nested(SikistirmaHatasi("PDF bölünemedi: " + utf8(kaynak.filename()) +
                                            (engel.empty() ? "" : " (" + engel + ")")));
}

} // namespace

std::optional<std::vector<fs::path>> pdf_parcala(const fs::path& kaynak, double limit_mb,
                                                 const std::vector<std::string>& koru)
{
    const fs::path klasor = kaynak.parent_path();
    const std::string kok = utf8(kaynak.stem());
    const std::string ad = utf8(kaynak.filename());
    const double limit = limit_mb * 1048576.0;

    std::vector<GeciciDosya> parcalar; // accepted temporary parts, in page order
    {
        pdf::Belge belge = kaynak_ac(kaynak, true);
        std::error_code ec;
        const auto boy = fs::file_size(kaynak, ec);
        if (belge.sayfa_sayisi() <= 1 || (!ec && static_cast<double>(boy) <= limit))
            return std::nullopt;   // one page, or the file fits as it is
        try {
            // Objects the source holds twice are one object in every part.
            pdf::tekrarlari_birlestir(belge);
            const pdf::SayfaHaritasi harita(belge);
            Tartici tartici(pdf::sayfa_agirliklari(belge));
            const int n = belge.sayfa_sayisi();
            for (int ilk = 0; ilk < n;) {
                double hedef = limit * PAY;
                int son = tartici.son_sayfa(ilk, hedef);
                for (;;) {
                    GeciciDosya gecici(klasor / utf8_yol(kok + ".p" + std::to_string(parcalar.size()) + ".tmp.pdf"));
                    pdf::Belge parca = pdf::Belge::yeni();
                    pdf::sayfalari_kopyala(parca, belge, ilk, son + 1);
                    parca.bilgi_yaz(PARCA_ANAHTARI, kok);
                    pdf::kaydet(parca, gecici.yol(), pdf::KayitAyari::sikistirilmis(4));
                    const double yazilan = static_cast<double>(fs::file_size(gecici.yol()));
                    if (yazilan <= limit || son == ilk) {
                        parcalar.push_back(std::move(gecici));   // a single page is taken as it is
                        break;
                    }
                    // The weights were off by this much: ask that much less.
                    hedef *= limit / yazilan * PAY;
                    son = std::min(son - 1, tartici.son_sayfa(ilk, hedef));
                }
                ilk = son + 1;
            }
        } catch (const std::exception&) {
            parcalar.clear();
            bolunemedi(kaynak, klasor / utf8_yol(kok + "_1.pdf"));
        }
    }
    if (parcalar.size() <= 1)
        return std::nullopt;   // cannot be cut further: nothing is kept

    std::set<std::u16string> korunan;
    for (const std::string& k : koru)
        korunan.insert(ad_anahtari(utf8_yol(k)));
    eski_parcalari_sil(klasor, kok, korunan);

    // A spared name belongs to another file of the same run, and a file the
    // cleaning left is not ours to replace: the part takes the next free number.
    std::vector<fs::path> sonuc;
    int numara = 1;
    fs::path yer;
    try {
        for (GeciciDosya& p : parcalar) {
            std::string parca_adi;
            std::error_code ec;
            do {
                parca_adi = kok + "_" + std::to_string(numara++) + ".pdf";
                yer = klasor / utf8_yol(parca_adi);
            } while (korunan.count(ad_anahtari(utf8_yol(parca_adi))) || fs::exists(fs::symlink_status(yer, ec)));
            p.yerine_tasi(yer);
            sonuc.push_back(yer);
        }
    } catch (const std::exception&) {
        // Half a split is no split: the parts already in place go too, the
        // source stays whole.
        for (const fs::path& p : sonuc)
            sessizce_sil(p);
        bolunemedi(kaynak, yer);
    }
    std::error_code ec;
    fs::remove(kaynak, ec);
    if (ec)
        throw SikistirmaHatasi("Parçalar yazıldı, kaynak silinemedi: " + ad);
    return sonuc;
}

} // namespace nurvela
