#pragma once
// The keys of render requests. Two requests with equal keys are the same request:
// a newer one replaces the one waiting. The three kinds never compare equal.

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

namespace nurvela {

// A grid thumbnail: the page, its rotation and the cell it is drawn for. The cell
// width is in device pixels and the screen's pixel ratio is part of the key, so a
// thumbnail made for one screen is never shown, stretched, on another.
struct KucukResimAnahtari {
    std::string id;
    int rotation = 0;
    int hw = 0;          // cell width in device pixels
    double oran = 1.0;   // device pixels per logical pixel

    bool operator==(const KucukResimAnahtari&) const = default;
};

struct KucukResimAnahtariOzeti {
    std::size_t operator()(const KucukResimAnahtari& a) const noexcept
    {
        std::size_t h = std::hash<std::string>{}(a.id);
        for (std::size_t p : {std::hash<int>{}(a.rotation), std::hash<int>{}(a.hw), std::hash<double>{}(a.oran)})
            h ^= p + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

// The preview surfaces number their requests and keep only the newest answer.
struct OnizlemeAnahtari {
    enum class Yer { yan, pencere };   // the side pane ("yan"), the preview window ("onizleme")
    Yer yer = Yer::yan;
    long long sayac = 0;

    bool operator==(const OnizlemeAnahtari&) const = default;
};

using RenderAnahtari = std::variant<KucukResimAnahtari, OnizlemeAnahtari>;

} // namespace nurvela
