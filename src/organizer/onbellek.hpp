#pragma once
// The thumbnail cache: images by key, least recently used first, bounded in bytes.
// Trimming never drops an image that a drawn cell is bound to: the cache then stays
// over its budget until such cells leave the view. A template only so that the
// rules can be tested without images.

#include "organizer/render_anahtari.hpp"

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nurvela {

inline constexpr int AYIR_ONBELLEK_MB = 80;
inline constexpr std::int64_t AYIR_ONBELLEK_BUTCESI = std::int64_t{AYIR_ONBELLEK_MB} * 1024 * 1024;

template <class Resim>
class KucukResimOnbellegi {
public:
    using Anahtar = KucukResimAnahtari;

    std::int64_t bayt() const { return bayt_; }
    std::size_t boyut() const { return sira_.size(); }
    bool iceriyor(const Anahtar& a) const { return yer_.count(a) != 0; }

    // The image under `a`, marked most recently used; null when there is none.
    const Resim* kullan(const Anahtar& a)
    {
        auto it = yer_.find(a);
        if (it == yer_.end())
            return nullptr;
        sira_.splice(sira_.end(), sira_, it->second);
        return &it->second->resim;
    }

    // Stores `resim` (counted as `resim_bayt`) at the most recently used end,
    // replacing an earlier image of the same key.
    void koy(const Anahtar& a, Resim resim, std::int64_t resim_bayt)
    {
        dus(a);
        sira_.push_back({a, std::move(resim), resim_bayt});
        yer_.emplace(a, std::prev(sira_.end()));
        bayt_ += resim_bayt;
    }

    void dus(const Anahtar& a)
    {
        auto it = yer_.find(a);
        if (it == yer_.end())
            return;
        bayt_ -= it->second->bayt;
        sira_.erase(it->second);
        yer_.erase(it);
    }

    // Drops least recently used images until `butce` is met, each entry looked at
    // once at most; a protected one is moved to the recent end instead.
    void kirp(std::int64_t butce, const std::function<bool(const Anahtar&)>& korunan)
    {
        for (std::size_t deneme = sira_.size(); bayt_ > butce && deneme > 0; --deneme) {
            auto en_eski = sira_.begin();
            if (korunan(en_eski->anahtar))
                sira_.splice(sira_.end(), sira_, en_eski);
            else
                dus(Anahtar(en_eski->anahtar));
        }
    }

    // Drops every image of one page, whatever its rotation and width.
    void sayfayi_at(const std::string& id)
    {
        for (auto it = sira_.begin(); it != sira_.end();) {
            auto sonraki = std::next(it);
            if (it->anahtar.id == id)
                dus(Anahtar(it->anahtar));
            it = sonraki;
        }
    }

    // Files every image of page `asil` under page `kopya` too (a duplicated page
    // looks the same).
    void kopyala_sayfa(const std::string& asil, const std::string& kopya)
    {
        std::vector<Kayit> yeniler;
        for (const Kayit& k : sira_)
            if (k.anahtar.id == asil) {
                Kayit y = k;
                y.anahtar.id = kopya;
                yeniler.push_back(std::move(y));
            }
        for (Kayit& y : yeniler)
            koy(y.anahtar, std::move(y.resim), y.bayt);
    }

    void temizle()
    {
        yer_.clear();
        sira_.clear();
        bayt_ = 0;
    }

    // Keys from least to most recently used (for tests).
    template <class F>
    void her_biri(F f) const
    {
        for (const Kayit& k : sira_)
            f(k.anahtar, k.resim);
    }

private:
    struct Kayit {
        Anahtar anahtar;
        Resim resim;
        std::int64_t bayt;
    };
    std::list<Kayit> sira_;
    std::unordered_map<Anahtar, typename std::list<Kayit>::iterator, KucukResimAnahtariOzeti> yer_;
    std::int64_t bayt_ = 0;
};

} // namespace nurvela
