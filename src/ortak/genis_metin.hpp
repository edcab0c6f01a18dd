#pragma once
// Text between the program's UTF-8 and the UTF-16 the Windows API speaks, and the
// system's own wording of a Windows error, for the Windows-only sources.

#include <cstddef>
#include <string>

namespace nurvela {

std::wstring genis(const std::string& utf8);

// `n` UTF-16 units from `s` as UTF-8; the whole zero-terminated text when n is -1.
std::string utf8_metin(const wchar_t* s, std::ptrdiff_t n = -1);

// The system's text for a Win32 error code or an HRESULT, in the user's language,
// as UTF-8 without the trailing line end. A code the system has no text for is
// shown as a number: decimal for a Win32 code, hexadecimal for an HRESULT.
std::string windows_hatasi(unsigned long kod);

} // namespace nurvela
