#pragma once
// The thumbnails requested and not yet answered, with the time of the latest
// request. The UI thread changes the map; the render worker asks, just before
// drawing, whether a key is still waiting, and skips it when its cell has left the
// view. A small lock keeps the two apart; the worker's tests share ownership of
// the map, so they stay safe when the page is gone.

#include "organizer/render_anahtari.hpp"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace nurvela {

inline constexpr double AYIR_ISTEK_ASIMI = 4.0;   // seconds before an unanswered request is sent again

class BekleyenIstekler {
public:
    std::optional<double> zaman(const KucukResimAnahtari& a) const;
    bool var(const KucukResimAnahtari& a) const;
    void koy(const KucukResimAnahtari& a, double zaman);
    void sil(const KucukResimAnahtari& a);
    void sayfayi_at(const std::string& id);
    void temizle();
    std::size_t boyut() const;

private:
    mutable std::mutex kilit_;
    std::unordered_map<KucukResimAnahtari, double, KucukResimAnahtariOzeti> zamanlar_;
};

} // namespace nurvela
