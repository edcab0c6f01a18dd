#pragma once
// The name of a failure's type as the user sees it: the unqualified class name
// ("DonusumHatasi", "PdfHatasi", "VError", "filesystem_error").

#include <exception>
#include <string>

namespace nurvela {

std::string hata_tur_adi(const std::exception& hata);
// For a failure caught as an exception_ptr, also one that is no std::exception.
std::string hata_tur_adi(const std::exception_ptr& hata);

} // namespace nurvela
