/*
 * Compresses the listed PDFs in order and turns each outcome into a row text, running totals and a
 * closing summary. Names are settled per run by cikti_adi, the size work is left to sikistir_dosya
 * or hedefe_sigdir, and progress goes out through bildirim. An exception from one file stays with
 * its row, so the files after it still run.
 */
#include "compress/sikistirma_isi.hpp"

#include "compress/sikistirma.hpp"
#include "ortak/ad_anahtari.hpp"
#include "ortak/dosya.hpp"
#include "ortak/sayi.hpp"
#include "ortak/sistem_hatasi.hpp"
#include "ortak/utf8.hpp"

#include <set>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

// "<name>_kucuk.pdf", or "<name>_kucuk_2.pdf", … when the name is taken in this run:
// by an earlier output (two sources with one name) or by a source itself. Names
// are compared as Windows compares them: sources "ŞUBAT.pdf" and "şubat.pdf" from
// two folders give "ŞUBAT_kucuk.pdf" and "şubat_kucuk_2.pdf".
fs::path cikti_adi(const fs::path& kaynak, const fs::path& klasor, const std::set<std::u16string>& dolu)
{
    const std::string kok = utf8(kaynak.stem()) + "_kucuk";
    fs::path aday = klasor / utf8_yol(kok + ".pdf");
    for (int i = 2; dolu.count(ad_anahtari(aday)); ++i)
        aday = klasor / utf8_yol(kok + "_" + std::to_string(i) + ".pdf");
    return aday;
}

} // namespace

std::string satir_sonucu(double once_mb, double sonra_mb)
{
    // 42.3 MB down to 12.8 MB gives (1 - 12.8 / 42.3) * 100, about 70. A row measured as zero
    // reports 0 instead of dividing by zero.
    const double yuzde = once_mb > 0 ? (1 - sonra_mb / once_mb) * 100 : 0;
    return "→ " + sayi_yaz(sonra_mb, 2) + " MB  (%" + sayi_yaz(yuzde, 0) + " küçüldü)";
}

std::string hata_sonucu(const std::string& mesaj)
{
    return "❌ " + kes(mesaj, 30);
}

std::string ozet_metni(double once_toplam, double sonra_toplam, int hata, std::optional<double> hedef_mb_toplam,
                       bool* uyari)
{
    std::string metin = "✔ Bitti: " + sayi_yaz(once_toplam, 1) + " MB → " + sayi_yaz(sonra_toplam, 1) + " MB";
    if (hata > 0)
        metin += "  (" + std::to_string(hata) + " hata)";
    // Without a target nothing can be exceeded, and a total exactly on the target still counts as
    // met.
    const bool asildi = hedef_mb_toplam && sonra_toplam > *hedef_mb_toplam;
    if (asildi)
        metin += "  ⚠ hedef " + sayi_yaz(*hedef_mb_toplam, 0) + " MB aşıldı";
    if (uyari)
        *uyari = asildi;
    return metin;
}

SikistirmaOzeti sikistirma_isi(const std::vector<SikistirmaGirdisi>& girdiler, const fs::path& cikti_klasoru,
                               const std::string& mod, std::optional<double> hedef_mb_toplam,
                               const IsBildirimi& bildirim, std::stop_token dur)
{
    double once_toplam = 0, sonra_toplam = 0;
    std::set<std::u16string> dolu; // no output may land on a source or on an earlier output
    // This pass has to finish before the first file: the shares below divide by the full total,
    // and a source further down the list must already block an output name.
    for (const SikistirmaGirdisi& g : girdiler) {
        once_toplam += g.once_mb;
        dolu.insert(ad_anahtari(g.yol));
    }
    SikistirmaOzeti ozet;
    const int n = static_cast<int>(girdiler.size());
    for (int i = 0; i < n && !dur.stop_requested(); ++i) {
        const SikistirmaGirdisi& g = girdiler[i];
        const fs::path hedef = cikti_adi(g.yol, cikti_klasoru, dolu);
        // Taken before compressing, so the name stays reserved even when this file fails.
        dolu.insert(ad_anahtari(hedef));
        std::string sonuc;
        try {
            BoyutCifti b;
            if (mod == "hedef" && hedef_mb_toplam) {
                // Rows of 30 and 10 MB under a 20 MB target get shares 0.75 and 0.25, so 15 and 5
                // MB. If every row measured zero, each gets the whole target.
                const double pay = once_toplam > 0 ? g.once_mb / once_toplam : 1;
                const SigdirmaSonucu s = hedefe_sigdir(g.yol, hedef, *hedef_mb_toplam * pay);
                b = {s.once, s.sonra};
            } else {
                b = sikistir_dosya(g.yol, hedef, mod);
            }
            sonra_toplam += b.sonra;
            sonuc = satir_sonucu(b.once, b.sonra);
            ozet.ciktilar.push_back(hedef);
        } catch (const std::exception&) {
            ++ozet.hata;
            sonuc = hata_sonucu(kullanici_mesaji(std::current_exception()));
            // The empty path keeps ciktilar in step with the rows, index for index.
            ozet.ciktilar.emplace_back();
        }
        bildirim.satir(i, sonuc);
        bildirim.ilerle(static_cast<double>(i + 1) / n);
    }
    ozet.metin = ozet_metni(once_toplam, sonra_toplam, ozet.hata, hedef_mb_toplam, &ozet.uyari);
    return ozet;
}

} // namespace nurvela
