// Program search on Windows: PATH split at ';', the registry through RegGetValueW,
// environment variables read as wide strings so that folders with any letters work.

#include "donusturucu/ofis/sistem_arama.hpp"

#include "ortak/genis_metin.hpp"

#include <windows.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

std::optional<std::wstring> ortam(const wchar_t* ad)
{
    // The first call only asks for the size, which counts the terminator: a four-letter value
    // gives boy 5 here and n 4 below.
    const DWORD boy = GetEnvironmentVariableW(ad, nullptr, 0);
    if (boy == 0)
        return std::nullopt;
    std::wstring deger(boy, L'\0');
    const DWORD n = GetEnvironmentVariableW(ad, deger.data(), boy);
    // An empty variable ends here as well, with boy 1 and n 0. A value that grew between the calls
    // returns the larger size needed, so the buffer holds no usable text.
    if (n == 0 || n >= boy)
        return std::nullopt;
    deger.resize(n);
    return deger;
}

} // namespace

std::optional<fs::path> program_ara(const std::string& ad)
{
    const auto path = ortam(L"PATH");
    if (!path)
        return std::nullopt;
    const fs::path ad_yolu(genis(ad));
    std::vector<fs::path> adlar;
    if (ad_yolu.has_extension())
        adlar.push_back(ad_yolu);
    else
        for (const wchar_t* uzanti : {L".exe", L".com"})
            adlar.push_back(fs::path(ad_yolu).concat(uzanti));

    std::size_t bas = 0;
    for (;;) {
        const std::size_t son = path->find(L';', bas);
        std::wstring klasor = path->substr(bas, son == std::wstring::npos ? std::wstring::npos : son - bas);
        // An entry may be quoted; the length check keeps a lone quote from making size() - 2 wrap
        // around.
        if (klasor.size() >= 2 && klasor.front() == L'"' && klasor.back() == L'"')
            klasor = klasor.substr(1, klasor.size() - 2);
        // An empty entry is skipped, not taken as the current folder as on POSIX.
        if (!klasor.empty()) {
            // Folder order outranks extension: a .com in an earlier folder beats an .exe in a
            // later one.
            for (const fs::path& aday_ad : adlar) {
                const fs::path aday = fs::path(klasor) / aday_ad;
                std::error_code ec;
                if (fs::is_regular_file(aday, ec))
                    return aday;
            }
        }
        if (son == std::wstring::npos)
            return std::nullopt;
        bas = son + 1;
    }
}

std::optional<fs::path> ortam_klasoru(const char* ad)
{
    const auto deger = ortam(genis(ad).c_str());
    if (!deger || deger->empty())
        return std::nullopt;
    return fs::path(*deger);
}

std::optional<fs::path> libreoffice_kayit_klasoru()
{
    const wchar_t* anahtar = L"SOFTWARE\\LibreOffice\\UNO\\InstallPath";
    DWORD boy = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, anahtar, nullptr, RRF_RT_REG_SZ, nullptr, nullptr, &boy) != ERROR_SUCCESS ||
        boy == 0)
        return std::nullopt;
    // The registry counts bytes: 20 bytes make 10 wide characters, terminator included.
    std::wstring deger(boy / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_LOCAL_MACHINE, anahtar, nullptr, RRF_RT_REG_SZ, nullptr, deger.data(), &boy) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // Drops the terminator and whatever follows it, which would otherwise stay inside the path.
    deger.resize(wcsnlen(deger.c_str(), deger.size()));
    if (deger.empty())
        return std::nullopt;
    return fs::path(deger);
}

} // namespace nurvela
