#pragma once
// The four compression modes and what each does, in one table: whoever needs a
// mode's name or its settings (the engine, the compress page, the payroll job,
// nurvela-motor) reads it here.

#include <array>
#include <optional>
#include <string_view>

namespace nurvela {

enum class SikistirmaModu { maks, dengeli, metin, guclu };

struct SikistirmaModuBilgisi {
    SikistirmaModu mod;
    std::string_view ad;   // the name the command line and the payroll job use
    bool rasterize;        // every page becomes an image; otherwise the text is kept
    int dpi;               // rasterizing only
    int kalite;            // JPEG quality
    int max_px;            // text-keeping only: the longest side of a re-encoded image
};

inline constexpr std::array<SikistirmaModuBilgisi, 4> SIKISTIRMA_MODLARI = {{
    {SikistirmaModu::maks, "maks", true, 150, 70, 0},
    {SikistirmaModu::dengeli, "dengeli", false, 0, 70, 1600},
    {SikistirmaModu::metin, "metin", false, 0, 70, 1600},
    {SikistirmaModu::guclu, "guclu", true, 120, 55, 0},
}};

const SikistirmaModuBilgisi& bilgi(SikistirmaModu mod);

// The mode of a name, or nothing for a name that is none of the four.
std::optional<SikistirmaModu> sikistirma_modu(std::string_view ad);

// "maks, dengeli, metin, guclu": for usage lines.
std::string_view sikistirma_modu_adlari();

} // namespace nurvela
