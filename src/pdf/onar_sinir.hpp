#pragma once
// The bounds nurvela-onar puts on itself before it reads a file.

#include <cstdint>

namespace nurvela::pdf {

// Memory in bytes (address space), processor time in seconds, and the largest
// file it may write; 0 leaves a bound as it is. Failures are ignored: the caller's
// time limit still holds.
void kendini_sinirla(std::uintmax_t bellek, std::uintmax_t saniye, std::uintmax_t yazma);

} // namespace nurvela::pdf
