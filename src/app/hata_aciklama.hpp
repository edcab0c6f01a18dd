#pragma once
// Turning a caught failure into text: its message, "<type>: <message>", and the
// full account for the error log. The type name is hata_tur_adi (pdf/tur_adi.hpp).

#include "ortak/tur_adi.hpp"

#include <exception>
#include <string>

namespace nurvela {

// what() for a std::exception, empty otherwise.
std::string hata_mesaji(const std::exception_ptr& hata);

// "<type>: <message>", or only the type when the message is empty.
std::string hata_ozeti(const std::exception_ptr& hata);

// The body of a log entry: one line per failure of the chain, ending in '\n'.
// A failure that wraps another (std::nested_exception) has the wrapped one
// described first, so the last line is always the failure that was caught.
std::string hata_aciklamasi(const std::exception_ptr& hata);

} // namespace nurvela
