#pragma once
// Turning a caught failure into text: its message, "<type>: <message>", the
// wording of a failure nobody foresaw, and the full account for the error log.
// The type name is hata_tur_adi (ortak/tur_adi.hpp).
//
// Where a library's failure is turned into a sentence for the user, the sentence
// is thrown with std::throw_with_nested, so the library's own account travels
// with it as the cause and the error log shows both.

#include "ortak/tur_adi.hpp"

#include <exception>
#include <string>
#include <vector>

namespace nurvela {

// what() for a std::exception, empty otherwise.
std::string hata_mesaji(const std::exception_ptr& hata);

// "<type>: <message>", or only the type when the message is empty.
std::string hata_ozeti(const std::exception_ptr& hata);

// "Beklenmeyen hata (<type>).": the one wording of an unforeseen failure shown to
// a user; the failure itself belongs in the error log.
std::string beklenmeyen_hata_metni(const std::exception_ptr& hata);

// The failures `hata` wraps (std::nested_exception), outermost first, each as
// "<type>: <message>"; empty when it wraps none.
std::vector<std::string> hata_nedenleri(const std::exception_ptr& hata);

// The body of a log entry: one line per failure of the chain, ending in '\n'.
// A failure that wraps another (std::nested_exception) has the wrapped one
// described first, so the last line is always the failure that was caught.
std::string hata_aciklamasi(const std::exception_ptr& hata);

} // namespace nurvela
