#include "compress/sikistirma_isi.hpp"

#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

namespace fs = std::filesystem;

namespace nurvela {
namespace {

std::string bicim(const char* kalip, double deger)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, kalip, deger);
    return tampon;
}

// The first `n` characters (not bytes) of a UTF-8 text.
std::string ilk_karakterler(const std::string& metin, std::size_t n)
{
    std::size_t sayac = 0;
    for (std::size_t i = 0; i < metin.size(); ++i)
        if ((static_cast<unsigned char>(metin[i]) & 0xC0) != 0x80 && sayac++ == n)
            return metin.substr(0, i);
    return metin;
}

// Paths compared the way Windows does: letter case does not count.
std::string anahtar(const fs::path& yol)
{
    std::string s = utf8(yol.lexically_normal());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}

// "<name>_kucuk.pdf", or "<name>_kucuk_2.pdf", … when the name is taken in this run:
// by an earlier output (two sources with one name) or by a source itself.
fs::path cikti_adi(const fs::path& kaynak, const fs::path& klasor, const std::set<std::string>& dolu)
{
    const std::string kok = utf8(kaynak.stem()) + "_kucuk";
    fs::path aday = klasor / utf8_yol(kok + ".pdf");
    for (int i = 2; dolu.count(anahtar(aday)); ++i)
        aday = klasor / utf8_yol(kok + "_" + std::to_string(i) + ".pdf");
    return aday;
}

} // namespace

std::string satir_sonucu(double once_mb, double sonra_mb)
{
    const double yuzde = once_mb > 0 ? (1 - sonra_mb / once_mb) * 100 : 0;
    return "→ " + bicim("%.2f", sonra_mb) + " MB  (%" + bicim("%.0f", yuzde) + " küçüldü)";
}

std::string hata_sonucu(const std::string& mesaj)
{
    return "❌ " + ilk_karakterler(mesaj, 30);
}

std::string ozet_metni(double once_toplam, double sonra_toplam, int hata, std::optional<double> hedef_mb_toplam,
                       bool* uyari)
{
    std::string metin = "✔ Bitti: " + bicim("%.1f", once_toplam) + " MB → " + bicim("%.1f", sonra_toplam) + " MB";
    if (hata > 0)
        metin += "  (" + std::to_string(hata) + " hata)";
    const bool asildi = hedef_mb_toplam && sonra_toplam > *hedef_mb_toplam;
    if (asildi)
        metin += "  ⚠ hedef " + bicim("%.0f", *hedef_mb_toplam) + " MB aşıldı";
    if (uyari)
        *uyari = asildi;
    return metin;
}

SikistirmaOzeti sikistirma_isi(const std::vector<SikistirmaGirdisi>& girdiler, const fs::path& cikti_klasoru,
                               const std::string& mod, std::optional<double> hedef_mb_toplam,
                               const SikistirmaBildirimi& bildirim)
{
    double once_toplam = 0, sonra_toplam = 0;
    std::set<std::string> dolu; // no output may land on a source or on an earlier output
    for (const SikistirmaGirdisi& g : girdiler) {
        once_toplam += g.once_mb;
        dolu.insert(anahtar(g.yol));
    }
    SikistirmaOzeti ozet;
    const int n = static_cast<int>(girdiler.size());
    for (int i = 0; i < n; ++i) {
        const SikistirmaGirdisi& g = girdiler[i];
        const fs::path hedef = cikti_adi(g.yol, cikti_klasoru, dolu);
        dolu.insert(anahtar(hedef));
        std::string sonuc;
        try {
            BoyutCifti b;
            if (mod == "hedef" && hedef_mb_toplam) {
                const double pay = once_toplam > 0 ? g.once_mb / once_toplam : 1;
                const SigdirmaSonucu s = hedefe_sigdir(g.yol, hedef, *hedef_mb_toplam * pay);
                b = {s.once, s.sonra};
            } else {
                b = sikistir_dosya(g.yol, hedef, mod);
            }
            sonra_toplam += b.sonra;
            sonuc = satir_sonucu(b.once, b.sonra);
            ozet.ciktilar.push_back(hedef);
        } catch (const std::exception& e) {
            ++ozet.hata;
            sonuc = hata_sonucu(e.what());
            ozet.ciktilar.emplace_back();
        }
        if (bildirim.satir_bitti)
            bildirim.satir_bitti(i, sonuc);
        if (bildirim.ilerleme)
            bildirim.ilerleme(static_cast<double>(i + 1) / n);
    }
    ozet.metin = ozet_metni(once_toplam, sonra_toplam, ozet.hata, hedef_mb_toplam, &ozet.uyari);
    return ozet;
}

} // namespace nurvela
