/*
 * Guards one map of request times with one lock: every method holds it for its whole body and
 * returns a copy, so no reference into the map escapes. Two calls in a row are not one step; the
 * map may change between them.
 */
#include "organizer/bekleyen.hpp"

#include <string>

namespace nurvela {

std::optional<double> BekleyenIstekler::zaman(const KucukResimAnahtari& a) const
{
    std::lock_guard k(kilit_);
    const auto it = zamanlar_.find(a);
    if (it == zamanlar_.end())
        return std::nullopt;
    return it->second;
}

bool BekleyenIstekler::var(const KucukResimAnahtari& a) const
{
    std::lock_guard k(kilit_);
    return zamanlar_.count(a) != 0;
}

void BekleyenIstekler::koy(const KucukResimAnahtari& a, double zaman)
{
    std::lock_guard k(kilit_);
    zamanlar_[a] = zaman;
}

void BekleyenIstekler::sil(const KucukResimAnahtari& a)
{
    std::lock_guard k(kilit_);
    zamanlar_.erase(a);
}

void BekleyenIstekler::sayfayi_at(const std::string& id)
{
    std::lock_guard k(kilit_);
    // Keys are matched on their id alone, so the whole map is walked.
    std::erase_if(zamanlar_, [&](const auto& kayit) { return kayit.first.id == id; });
}

void BekleyenIstekler::temizle()
{
    std::lock_guard k(kilit_);
    zamanlar_.clear();
}

std::size_t BekleyenIstekler::boyut() const
{
    std::lock_guard k(kilit_);
    return zamanlar_.size();
}

} // namespace nurvela
