#pragma once
// Grey pixels lent from one module to another.

#include <cstddef>
#include <cstdint>

namespace nurvela {

// 8-bit grey pixels, rows `adim` bytes apart; borrowed for the length of the
// call that hands them over.
struct GriResim {
    const std::uint8_t* piksel = nullptr;
    int en = 0, boy = 0;
    std::ptrdiff_t adim = 0;
};

} // namespace nurvela
