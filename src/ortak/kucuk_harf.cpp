#include "ortak/kucuk_harf.hpp"

#include "ortak/utf8.hpp"

#include <unicode/ustring.h>

#include <stdexcept>

namespace nurvela {

std::string unicode_kucuk_harf(std::string_view metin)
{
    // ICU's root locale ("") is the default mapping with its context rules (final
    // sigma); a null locale would take the process's one, Turkish under tr_TR.
    const std::string temiz = utf8_onar(metin);
    UErrorCode hata = U_ZERO_ERROR;
    int32_t uzunluk = 0;
    u_strFromUTF8(nullptr, 0, &uzunluk, temiz.data(), static_cast<int32_t>(temiz.size()), &hata);
    std::u16string kaynak(static_cast<std::size_t>(uzunluk), u'\0');
    hata = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(kaynak.data()), uzunluk, nullptr, temiz.data(),
                  static_cast<int32_t>(temiz.size()), &hata);

    // Lower-casing can lengthen a text ("İ" is two units afterwards): ask for the size first.
    hata = U_ZERO_ERROR;
    const UChar* k = reinterpret_cast<const UChar*>(kaynak.data());
    const int32_t gerekli = u_strToLower(nullptr, 0, k, uzunluk, "", &hata);
    std::u16string kucuk(static_cast<std::size_t>(gerekli), u'\0');
    hata = U_ZERO_ERROR;
    u_strToLower(reinterpret_cast<UChar*>(kucuk.data()), gerekli, k, uzunluk, "", &hata);
    if (U_FAILURE(hata))
        throw std::runtime_error("unicode_kucuk_harf: ICU lower-casing failed");

    hata = U_ZERO_ERROR;
    int32_t bayt = 0;
    u_strToUTF8(nullptr, 0, &bayt, reinterpret_cast<const UChar*>(kucuk.data()), gerekli, &hata);
    std::string sonuc(static_cast<std::size_t>(bayt), '\0');
    hata = U_ZERO_ERROR;
    u_strToUTF8(sonuc.data(), bayt, nullptr, reinterpret_cast<const UChar*>(kucuk.data()), gerekli, &hata);
    if (U_FAILURE(hata))
        throw std::runtime_error("unicode_kucuk_harf: ICU conversion failed");
    return sonuc;
}

} // namespace nurvela
