#pragma once
// The operating system's failures in the user's words. The C library and
// std::filesystem word them in English ("Not a directory", "cannot move file
// into place") and name the temporary files a write went through; the user
// reads a Turkish reason and the name of the file that matters, and the error
// log keeps the original.

#include <exception>
#include <string>
#include <system_error>

namespace nurvela {

// The reason of a system error in Turkish: "bulunamadı", "erişim izni yok",
// "diskte yer kalmadı", …; an error without a wording of its own is
// "sistem hatası <number>".
std::string sistem_nedeni(const std::error_code& ec);

// What a failure tells the user: a std::filesystem::filesystem_error becomes
// "Dosya yazılamadı: <name> (<reason>)" (the second path, the one being
// written, when there is one) or "Dosyaya erişilemedi: <name> (<reason>)"; any
// other std::system_error its reason; every other failure its own message
// (hata_mesaji). Empty for a failure without a message.
std::string kullanici_mesaji(const std::exception_ptr& hata);

} // namespace nurvela
