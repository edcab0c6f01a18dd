// Laying text out in the text rectangle: word wrap and pagination.

#include "donusturucu/metin.hpp"

#include <algorithm>

namespace nurvela {
namespace {

// Tabs as four spaces; other control characters print nothing.
std::u32string yazdirilabilir(std::u32string_view satir)
{
    std::u32string s;
    s.reserve(satir.size());
    for (const char32_t c : satir) {
        if (c == U'\t')
            s += U"    ";
        else if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F))
            s.push_back(c);
    }
    return s;
}

} // namespace

std::vector<std::u32string> satiri_kir(std::u32string_view satir, const GenislikOlcer& genislik, double sinir)
{
    const std::u32string s = yazdirilabilir(satir);
    const auto olc = [&](std::u32string_view p) {
        double w = 0;
        for (const char32_t c : p)
            w += genislik(c);
        return w;
    };

    std::vector<std::u32string> cikti;
    std::u32string satir_;
    double w = 0;
    const auto bitir = [&] {
        cikti.push_back(std::move(satir_));
        satir_.clear();
        w = 0;
    };
    // A word wider than the line is broken between characters.
    const auto harf_harf = [&](std::u32string_view parca) {
        for (const char32_t c : parca) {
            const double cw = genislik(c);
            if (w + cw > sinir && !satir_.empty())
                bitir();
            satir_.push_back(c);
            w += cw;
        }
    };

    for (std::size_t i = 0; i < s.size();) {
        const std::size_t kelime_basi = s.find_first_not_of(U' ', i);
        const std::size_t j = kelime_basi == std::u32string::npos ? s.size() : kelime_basi;
        const std::size_t k = std::min(s.find(U' ', j), s.size());
        const std::u32string_view bosluk(s.data() + i, j - i);
        const std::u32string_view kelime(s.data() + j, k - j);
        i = k;

        // Blanks at a break are dropped; those that open the line are kept.
        const bool devam_satiri = satir_.empty() && !cikti.empty();
        const std::u32string aday = devam_satiri ? std::u32string(kelime) : std::u32string(bosluk) + std::u32string(kelime);
        const double aw = olc(aday);
        if (w + aw <= sinir) {
            satir_ += aday;
            w += aw;
            continue;
        }
        if (kelime.empty())
            break; // trailing blanks past the edge show nothing
        if (!satir_.empty()) {
            bitir();
            const double kw = olc(kelime);
            if (kw <= sinir) {
                satir_ = kelime;
                w = kw;
            } else {
                harf_harf(kelime);
            }
        } else {
            harf_harf(aday);
        }
    }
    bitir();
    return cikti;
}

Sayfalayici::Sayfalayici(const std::vector<std::u32string>& satirlar, Kirici kir, int kapasite)
    : satirlar_(satirlar), kir_(std::move(kir)), kapasite_(static_cast<std::size_t>(std::max(kapasite, 1)))
{
}

const std::vector<std::u32string>& Sayfalayici::kirilmis(std::size_t satir)
{
    while (on_bellek_.size() <= satir - i_)
        on_bellek_.push_back(kir_(satirlar_[i_ + on_bellek_.size()]));
    return on_bellek_[satir - i_];
}

bool Sayfalayici::sigar_mi(std::size_t n)
{
    std::size_t toplam = 0;
    for (std::size_t j = i_; j < i_ + n; ++j) {
        toplam += kirilmis(j).size() - (j == i_ ? parca_ : 0);
        if (toplam > kapasite_)
            return false;
    }
    return true;
}

std::vector<std::u32string> Sayfalayici::sonraki_sayfa()
{
    // No more lines than printed lines fit on a page, so the search never looks
    // further ahead than one page.
    std::size_t alt = 1, ust = std::min(satirlar_.size() - i_, kapasite_), en_iyi = 0;
    while (alt <= ust) {
        const std::size_t orta = (alt + ust) / 2;
        if (sigar_mi(orta)) {
            en_iyi = orta;
            alt = orta + 1;
        } else {
            ust = orta - 1;
        }
    }

    std::vector<std::u32string> sayfa;
    const std::vector<std::u32string>& ilk = kirilmis(i_);
    if (en_iyi == 0) {
        // The line alone is longer than a page: a page of it now, the rest on the next.
        sayfa.assign(ilk.begin() + static_cast<std::ptrdiff_t>(parca_),
                     ilk.begin() + static_cast<std::ptrdiff_t>(parca_ + kapasite_));
        parca_ += kapasite_;
        return sayfa;
    }
    sayfa.assign(ilk.begin() + static_cast<std::ptrdiff_t>(parca_), ilk.end());
    for (std::size_t j = 1; j < en_iyi; ++j) {
        const std::vector<std::u32string>& k = on_bellek_[j];
        sayfa.insert(sayfa.end(), k.begin(), k.end());
    }
    on_bellek_.erase(on_bellek_.begin(), on_bellek_.begin() + static_cast<std::ptrdiff_t>(en_iyi));
    i_ += en_iyi;
    parca_ = 0;
    return sayfa;
}

} // namespace nurvela
