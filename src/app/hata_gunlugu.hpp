#pragma once
// The error log: hata_gunlugu.txt in the per-user folder. Every entry is
//
//     <line end>
//     ──── … (70 of them)<line end>
//     YYYY-MM-DD HH:MM:SS  |  <title><line end>
//     <body>
//
// The log is trimmed to its last 102400 characters once it grows past
// HATA_GUNLUK_SINIRI bytes. Callable from any thread; never throws.

#include <exception>
#include <string>

namespace nurvela {

// Logs a failure: its description (hata_aciklamasi) is the body.
void hata_gunlugune_yaz(const std::string& baslik, const std::exception_ptr& hata) noexcept;

// Logs a plain text: the body is the text and one line end.
void hata_gunlugune_yaz(const std::string& baslik, const std::string& metin) noexcept;
void hata_gunlugune_yaz(const std::string& baslik, const char* metin) noexcept;

} // namespace nurvela
