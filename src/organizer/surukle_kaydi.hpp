#pragma once
// The record of one left-button press on the pool canvas, from the press to the
// release: a click, a drag of the selected pages, or a lasso.

#include <optional>

namespace nurvela {

inline constexpr int SURUKLE_ESIGI = 6;          // px from the press, along either axis, that start a drag
inline constexpr int OTOKAYDIRMA_KUSAGI = 40;    // px from the canvas's top or bottom edge
inline constexpr int OTOKAYDIRMA_BIRIMI = 2;     // scroll units per step
inline constexpr int OTOKAYDIRMA_MS = 45;        // from the end of one step to the next

struct SurukleKaydi {
    double x = 0, y = 0;        // the press, in canvas coordinates
    std::optional<int> idx = std::nullopt;   // the page under the press
    bool aktif = false;         // the pointer went far enough: a drag or a lasso is under way
    bool kement = false;        // the press hit no page: moving draws a lasso
    bool ekle = false;          // Ctrl or Shift at the press: a lasso adds to the selection
    std::optional<int> gap = std::nullopt;   // the latest gap under the pointer while dragging pages
};

} // namespace nurvela
