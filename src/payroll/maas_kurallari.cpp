/*
 * Turns payroll file names into merge groups, then the groups into output names and size budgets.
 * MaasGruplari::ekle cuts the type out of a name, folds it into a key and adds the document to
 * that key's group. cikti_plani later orders the groups and hands each a name not yet taken in
 * that plan. Group keys are lower-cased, while an output name keeps the spelling of the file that
 * opened the group.
 */
#include "payroll/maas_kurallari.hpp"

#include "ortak/kucuk_harf.hpp"
#include "ortak/utf8.hpp"

#include <algorithm>
#include <numeric>
#include <set>

namespace nurvela {

std::string uzantisiz(std::string_view ad)
{
    // Leading dots belong to the name, as in ".pdf" or "..pdf".
    const std::size_t bas = ad.find_first_not_of('.');
    const std::size_t nokta = ad.rfind('.');
    // In ".pdf" bas is 1 and nokta 0, so the last dot is a leading one and the name comes back
    // whole.
    if (bas == std::string_view::npos || nokta == std::string_view::npos || nokta < bas)
        return std::string(ad);
    return std::string(ad.substr(0, nokta));
}

std::optional<std::string> tur_cikart(std::string_view isim)
{
    const std::string govde = uzantisiz(isim);
    std::size_t bas = 0;
    for (int alan = 0; alan < 2; ++alan) {
        bas = govde.find('_', bas);
        if (bas == std::string::npos)
            return std::nullopt;
        ++bas;
    }
    // For a1_137_Terfi_05-06 bas is 7 and the next underscore is at 12, so five letters are taken.
    // Without a third underscore, npos - bas still exceeds what is left, and substr stops at the
    // end.
    const std::string tur = govde.substr(bas, govde.find('_', bas) - bas);
    if (tur.empty())
        return std::nullopt;
    return tur;
}

std::string tur_anahtari(std::string_view tur)
{
    const std::u32string kucuk = utf8_coz(unicode_kucuk_harf(tur));
    std::u32string anahtar;
    anahtar.reserve(kucuk.size());
    for (const char32_t c : kucuk) {
        if (c == U'\u0307' && !anahtar.empty() && anahtar.back() == U'i')
            continue;
        anahtar.push_back(c == U'ı' ? U'i' : c);
    }
    return utf8_yaz(anahtar);
}

bool hys_turu_mu(std::string_view tur)
{
    // An entry of HYS_DISI_TURLER must itself be in folded form: one with a capital would never be
    // found.
    const std::string anahtar = tur_anahtari(tur);
    return std::find(HYS_DISI_TURLER.begin(), HYS_DISI_TURLER.end(), anahtar) == HYS_DISI_TURLER.end();
}

void MaasGruplari::ekle(const std::string& dosya_adi, const std::filesystem::path& pdf)
{
    const std::optional<std::string> tur = tur_cikart(dosya_adi);
    // An untyped file keeps its extension in the key: rapor.docx and rapor.pdf form two groups
    // that both ask for rapor.pdf, and cikti_plani tells them apart.
    const std::string anahtar = tur ? "tur:" + tur_anahtari(*tur) : "tek:" + unicode_kucuk_harf(dosya_adi);
    // The stored index is the slot the push_back below fills, so the two must stay together.
    auto [yer, yeni] = sira_.try_emplace(anahtar, gruplar_.size());
    if (yeni) {
        MaasGrubu g;
        g.cikti_ad = tur ? "TOPLU_" + *tur + ".pdf" : uzantisiz(dosya_adi) + ".pdf";
        g.hys = !tur || hys_turu_mu(*tur);
        gruplar_.push_back(std::move(g));
    }
    gruplar_[yer->second].kaynaklar.push_back({dosya_adi, pdf});
}

std::vector<MaasBelgesi> birlestirme_sirasi(std::vector<MaasBelgesi> kaynaklar)
{
    // UTF-8 compared byte by byte (as unsigned) is code-point order.
    std::stable_sort(kaynaklar.begin(), kaynaklar.end(),
                     [](const MaasBelgesi& a, const MaasBelgesi& b) { return a.ad < b.ad; });
    return kaynaklar;
}

std::vector<MaasCiktisi> cikti_plani(const std::vector<MaasGrubu>& gruplar)
{
    std::vector<std::string> anahtarlar;
    for (const MaasGrubu& g : gruplar)
        anahtarlar.push_back(unicode_kucuk_harf(g.cikti_ad));
    std::vector<std::size_t> sira(gruplar.size());
    std::iota(sira.begin(), sira.end(), std::size_t{0});
    std::stable_sort(sira.begin(), sira.end(), [&](std::size_t a, std::size_t b) { return anahtarlar[a] < anahtarlar[b]; });

    std::set<std::string> kullanilan;
    std::vector<MaasCiktisi> plan;
    for (std::size_t i : sira) {
        const std::string kok = uzantisiz(gruplar[i].cikti_ad);
        std::string ad = kok + ".pdf";
        // Numbered names count as taken too: of rapor.pdf, rapor.pdf and rapor_2.pdf, the last
        // becomes rapor_2_2.pdf.
        for (int sayac = 2; kullanilan.count(unicode_kucuk_harf(ad)); ++sayac)
            ad = kok + "_" + std::to_string(sayac) + ".pdf";
        kullanilan.insert(unicode_kucuk_harf(ad));
        plan.push_back({i, ad});
    }
    return plan;
}

std::vector<double> hys_butceleri(const std::vector<double>& boyutlar)
{
    // The whole limit is shared out, so a budget may exceed its file: 10 and 30 MB get 20 and 60.
    const double toplam = std::accumulate(boyutlar.begin(), boyutlar.end(), 0.0);
    std::vector<double> butceler;
    for (double b : boyutlar)
        butceler.push_back(HYS_LIMIT_MB * (toplam > 0 ? b / toplam : 1.0));
    return butceler;
}

} // namespace nurvela
