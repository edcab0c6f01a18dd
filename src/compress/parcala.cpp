// Splitting a PDF into page ranges that stay under a size limit. Sizes are
// estimated from the stored image streams without rendering; only a range that
// still comes out too large is written again, as two halves.

#include "compress/kaynak.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/ad_anahtari.hpp"
#include "ortak/dosya.hpp"
#include "ortak/yazma_engeli.hpp"
#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"
#include "pdf/resimler.hpp"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

constexpr double SAYFA_TABAN_BAYT = 20000;
constexpr double OKUNAMAYAN_RESIM_BAYT = 200000;
constexpr double DOLULUK = 0.9;
// Every part carries the stem it was cut from under this key of its document
// information, so that cleaning removes our own parts and nothing a user named
// alike (rapor_2024.pdf beside rapor.pdf).
constexpr const char* PARCA_ANAHTARI = "NurvelaParca";

std::vector<double> sayfa_maliyetleri(const pdf::Belge& belge)
{
    const int n = belge.sayfa_sayisi();
    std::vector<double> maliyet(n, SAYFA_TABAN_BAYT);
    for (int i = 0; i < n; ++i)
        for (int num : sayfa_resimleri(belge, i)) {
            const auto boy = ham_akis_boyu(belge, num);
            maliyet[i] += boy ? static_cast<double>(*boy) : OKUNAMAYAN_RESIM_BAYT;
        }
    return maliyet;
}

// Greedy ranges in page order, each filled up to `hedef` bytes; a page that is
// larger than `hedef` on its own gets a range of its own.
std::vector<std::pair<int, int>> araliklar(const std::vector<double>& maliyet, double hedef)
{
    std::vector<std::pair<int, int>> sonuc;
    const int n = static_cast<int>(maliyet.size());
    int bas = 0;
    double toplam = 0;
    for (int i = 0; i < n; ++i) {
        if (i > bas && toplam + maliyet[i] > hedef) {
            sonuc.emplace_back(bas, i - 1);
            bas = i;
            toplam = 0;
        }
        toplam += maliyet[i];
    }
    if (n > 0)
        sonuc.emplace_back(bas, n - 1);
    return sonuc;
}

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

    std::vector<fs::path> parcalar; // accepted temporary parts, in page order
    auto parcalari_sil = [&] {
        for (const fs::path& p : parcalar)
            sessizce_sil(p);
    };
    {
        pdf::Belge belge = kaynak_ac(kaynak);
        try {
            if (belge.sayfa_sayisi() <= 1)
                return std::nullopt;
            // Halves go on top of the stack, so they are handled at once and in page order.
            std::vector<std::pair<int, int>> yigin = araliklar(sayfa_maliyetleri(belge), limit * DOLULUK);
            std::reverse(yigin.begin(), yigin.end());
            while (!yigin.empty()) {
                const auto [ilk, son] = yigin.back();
                yigin.pop_back();
                const fs::path gecici = klasor / utf8_yol(kok + ".p" + std::to_string(parcalar.size()) + ".tmp.pdf");
                pdf::Belge parca = pdf::Belge::yeni();
                pdf::sayfalari_kopyala(parca, belge, ilk, son + 1);
                parca.bilgi_yaz(PARCA_ANAHTARI, kok);
                pdf::kaydet(parca, gecici, pdf::KayitAyari::sikistirilmis(4));
                if (static_cast<double>(fs::file_size(gecici)) > limit && son > ilk) {
                    sessizce_sil(gecici);
                    const int orta = (ilk + son) / 2;
                    yigin.emplace_back(orta + 1, son);
                    yigin.emplace_back(ilk, orta);
                    continue;
                }
                parcalar.push_back(gecici);
            }
        } catch (const std::exception&) {
            parcalari_sil();
            bolunemedi(kaynak, klasor / utf8_yol(kok + "_1.pdf"));
        }
    }
    if (parcalar.size() <= 1) {
        parcalari_sil(); // fits as it is, or cannot be cut further
        return std::nullopt;
    }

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
        for (const fs::path& p : parcalar) {
            std::string parca_adi;
            std::error_code ec;
            do {
                parca_adi = kok + "_" + std::to_string(numara++) + ".pdf";
                yer = klasor / utf8_yol(parca_adi);
            } while (korunan.count(ad_anahtari(utf8_yol(parca_adi))) || fs::exists(fs::symlink_status(yer, ec)));
            yerine_tasi(p, yer);
            sonuc.push_back(yer);
        }
    } catch (const std::exception&) {
        parcalari_sil(); // the ones not moved yet; the source is still there
        bolunemedi(kaynak, yer);
    }
    std::error_code ec;
    fs::remove(kaynak, ec);
    if (ec)
        throw SikistirmaHatasi("Parçalar yazıldı, kaynak silinemedi: " + ad);
    return sonuc;
}

} // namespace nurvela
