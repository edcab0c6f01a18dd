#pragma once
// The palette every mode shares, and the X11 greys the texts use. Qt knows only
// the SVG colour names, so the X11 ones ("gray50" …) are spelled out here.

namespace nurvela {

struct RenkPaleti {
    const char* ayir = "#2980b9";
    const char* birlestir = "#8e44ad";
    const char* maas = "#16a085";
    const char* sikistir = "#d35400";
    const char* basari = "#27ae60";
    const char* tehlike = "#c0392b";
    const char* uyari = "#e67e22";
    const char* notr = "#7f8c8d";
    const char* havuz_bg = "#F8FAFC";
    const char* havuz_aktif_bg = "#EBF5FB";
    const char* havuz_bc = "#CBD5E0";
    const char* havuz_aktif_bc = "#2980b9";
    const char* secili_bg = "#EAFAF1";
    const char* secili_bc = "#27ae60";
    const char* sayfa_bg = "#F0F4F8";
};

inline constexpr RenkPaleti RENK{};

inline constexpr const char* GRI20 = "#333333";   // X11 gray20
inline constexpr const char* GRI40 = "#666666";   // X11 gray40
inline constexpr const char* GRI45 = "#737373";   // X11 gray45
inline constexpr const char* GRI50 = "#7f7f7f";   // X11 gray50

} // namespace nurvela
