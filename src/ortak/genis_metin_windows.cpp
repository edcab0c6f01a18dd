/*
 * Converts text between UTF-8 and UTF-16 through the Windows API and turns error codes into
 * readable messages. Both conversions call the API twice, first for the length and then for the
 * text, and give an empty string on failure. windows_hatasi depends on that: an empty message
 * sends it on to the numeric form.
 */
#include "ortak/genis_metin.hpp"

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace nurvela {

std::wstring genis(const std::string& s)
{
    if (s.empty())
        return {};
    // With an explicit length the count includes no closing zero, so it is the exact size of the
    // result: the two bytes of "ş" give n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring cikti(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), cikti.data(), n);
    return cikti;
}

std::string utf8_metin(const wchar_t* s, std::ptrdiff_t n)
{
    // The null test comes first because wcslen must not be given a null pointer.
    if (s && n < 0)
        n = static_cast<std::ptrdiff_t>(std::wcslen(s));
    if (!s || n <= 0)
        return {};
    const int uzunluk = static_cast<int>(n);
    const int boy = WideCharToMultiByte(CP_UTF8, 0, s, uzunluk, nullptr, 0, nullptr, nullptr);
    std::string cikti(static_cast<std::size_t>(boy > 0 ? boy : 0), '\0');
    if (boy > 0)
        WideCharToMultiByte(CP_UTF8, 0, s, uzunluk, cikti.data(), boy, nullptr, nullptr);
    return cikti;
}

std::string windows_hatasi(unsigned long kod)
{
    // The wide form: the narrow one answers in the ANSI code page, which is not
    // UTF-8 on a Turkish Windows ("ş" and "ı" would come out as other letters).
    wchar_t* tampon = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `tampon`, hence
    // the cast and the LocalFree below. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
    // arguments are supplied for them.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(kod), 0, reinterpret_cast<LPWSTR>(&tampon), 0, nullptr);
    std::string mesaj = utf8_metin(tampon, static_cast<std::ptrdiff_t>(n));
    if (tampon)
        LocalFree(tampon);
    while (!mesaj.empty() && (mesaj.back() == '\n' || mesaj.back() == '\r' || mesaj.back() == ' '))
        mesaj.pop_back();
    if (!mesaj.empty())
        return mesaj;
    // The top bit marks a failed HRESULT. Without a system text, 0x80041234 is shown as
    // "0x80041234" and 12345 as "hata 12345".
    if (kod & 0x80000000UL) {
        char onaltilik[16];
        std::snprintf(onaltilik, sizeof onaltilik, "0x%08lX", kod);
        return onaltilik;
    }
    return "hata " + std::to_string(kod);
}

} // namespace nurvela
