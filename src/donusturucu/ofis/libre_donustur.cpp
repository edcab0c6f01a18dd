#include "donusturucu/ofis/libre_donustur.hpp"

#include "ortak/surec.hpp"
#include "ortak/dosya.hpp"
#include "ortak/utf8.hpp"

#include <algorithm>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

constexpr std::size_t MESAJ_BAYT = 120;

std::string kirp(const std::string& metin)
{
    const char* bosluk = " \t\r\n\f\v";
    const std::size_t bas = metin.find_first_not_of(bosluk);
    if (bas == std::string::npos)
        return {};
    return metin.substr(bas, metin.find_last_not_of(bosluk) - bas + 1);
}

// What LibreOffice said about a run that left no PDF: its first bytes, where a
// cut character (or any byte that is not UTF-8) becomes U+FFFD.
std::string libre_mesaji(const SurecCiktisi& s)
{
    const std::string& kaynak = s.hata_ciktisi.empty() ? s.cikti : s.hata_ciktisi;
    const std::string mesaj = kirp(utf8_onar(kaynak.substr(0, MESAJ_BAYT)));
    return mesaj.empty() ? "çıktı bulunamadı" : mesaj;
}

} // namespace

std::string profil_adresi(const fs::path& profil)
{
    std::string yol = utf8(profil);
    std::replace(yol.begin(), yol.end(), '\\', '/');
    if (!yol.empty() && yol.front() == '/')
        yol.erase(0, 1); // "file:///" already holds the root's slash
    std::string adres = "file:///";
    for (const unsigned char c : yol) {
        const bool serbest = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
        if (serbest) {
            adres += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            adres += '%';
            adres += hex[c >> 4];
            adres += hex[c & 0xF];
        }
    }
    return adres;
}

std::vector<std::string> libre_komutu(const fs::path& soffice, const fs::path& kaynak, const fs::path& cikti_klasoru)
{
    return {
        utf8(soffice),
        "--headless",
        "--norestore",
        "--nolockcheck",
        "-env:UserInstallation=" + profil_adresi(cikti_klasoru / "profil"),
        "--convert-to",
        "pdf",
        "--outdir",
        utf8(cikti_klasoru),
        // Absolute, so that no file name can be read as an option ("-…") or a URL.
        utf8(fs::absolute(kaynak)),
    };
}

void libre_donustur(const fs::path& soffice, const fs::path& kaynak, const fs::path& hedef,
                    const fs::path& gecici_klasor, std::chrono::milliseconds zaman_asimi)
{
    const fs::path klasor = gecici_klasor / ("lo_" + rastgele_hex6());
    fs::create_directories(klasor);

    const SurecCiktisi s = surec_calistir(libre_komutu(soffice, kaynak, klasor), zaman_asimi);

    // LibreOffice exits with 0 whether it wrote anything or not: only the file counts.
    fs::path sonuc = klasor / kaynak.filename();
    sonuc.replace_extension(".pdf");
    std::error_code ec;
    if (!fs::is_regular_file(sonuc, ec))
        throw DonusumHatasi(libre_mesaji(s));
    yerine_tasi(sonuc, hedef);
}

} // namespace nurvela
