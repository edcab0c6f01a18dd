#include "app/hata_gunlugu.hpp"

#include "app/baslangic.hpp"
#include "app/hata_aciklama.hpp"
#include "ortak/dosya.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

// Held for the whole of one call, from opening the file to the end of the trim,
// so entries never interleave and a trim never loses a neighbour's entry.
std::mutex gunluk_kilidi;

constexpr std::size_t KIRPMA_KARAKTERI = HATA_GUNLUK_SINIRI / 2;

std::string zaman_damgasi()
{
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
#ifdef _WIN32
    localtime_s(&yerel, &simdi);
#else
    localtime_r(&simdi, &yerel);
#endif
    char tampon[32];
    std::strftime(tampon, sizeof tampon, "%Y-%m-%d %H:%M:%S", &yerel);
    return tampon;
}

std::string ayirici_cizgi()
{
    std::string cizgi;
    for (int i = 0; i < 70; ++i)
        cizgi += "\u2500";
    return cizgi;
}

// Reads the log back and keeps its tail. The file is read as bytes; on Windows a
// CR LF pair is one line end and so one character, as it is for the text streams.
void gerekirse_kirp(const fs::path& gunluk)
{
    if (fs::file_size(gunluk) <= HATA_GUNLUK_SINIRI)
        return;
    std::string baytlar;
    {
        std::ifstream girdi(gunluk, std::ios::binary);
        baytlar.assign(std::istreambuf_iterator<char>(girdi), {});
        if (!girdi && !girdi.eof())
            return;
    }
#ifdef _WIN32
    std::string duz;
    duz.reserve(baytlar.size());
    for (std::size_t i = 0; i < baytlar.size(); ++i)
        if (!(baytlar[i] == '\r' && i + 1 < baytlar.size() && baytlar[i + 1] == '\n'))
            duz += baytlar[i];
    baytlar.swap(duz);
#endif
    std::u32string metin = utf8_coz(baytlar);
    if (metin.size() > KIRPMA_KARAKTERI)
        metin.erase(0, metin.size() - KIRPMA_KARAKTERI);
    // Written beside the log and moved over it, so a failed trim keeps the old log.
    const fs::path ara = gecici_ad(gunluk);
    {
        std::ofstream cikti(ara, std::ios::trunc);   // text mode: platform line ends
        cikti << utf8_kodla(metin);
        cikti.close();
        if (!cikti) {
            std::error_code ec;
            fs::remove(ara, ec);
            return;
        }
    }
    try {
        yerine_tasi(ara, gunluk);
    } catch (...) {
        std::error_code ec;
        fs::remove(ara, ec);
    }
}

void girdi_yaz(const std::string& baslik, const std::string& govde) noexcept
{
    try {
        const fs::path gunluk = baslangic().HATA_GUNLUGU;
        std::lock_guard kilit(gunluk_kilidi);
        fs::create_directories(gunluk.parent_path());
        {
            std::ofstream cikti(gunluk, std::ios::app);   // text mode: platform line ends
            cikti << '\n' << ayirici_cizgi() << '\n' << zaman_damgasi() << "  |  " << baslik << '\n' << govde;
            cikti.close();
            if (!cikti)
                return;
        }
        gerekirse_kirp(gunluk);
    } catch (...) {
        // The log is the last resort; a failure here has nowhere else to go.
    }
}

} // namespace

void hata_gunlugune_yaz(const std::string& baslik, const std::exception_ptr& hata) noexcept
{
    std::string govde;
    try {
        govde = hata_aciklamasi(hata);
    } catch (...) {
        govde = "?\n";
    }
    girdi_yaz(baslik, govde);
}

void hata_gunlugune_yaz(const std::string& baslik, const std::string& metin) noexcept
{
    try {
        girdi_yaz(baslik, metin + "\n");
    } catch (...) {
    }
}

void hata_gunlugune_yaz(const std::string& baslik, const char* metin) noexcept
{
    try {
        girdi_yaz(baslik, std::string(metin ? metin : "") + "\n");
    } catch (...) {
    }
}

std::u32string utf8_coz(const std::string& baytlar)
{
    constexpr char32_t YEDEK = 0xFFFD;
    std::u32string sonuc;
    sonuc.reserve(baytlar.size());
    const auto* p = reinterpret_cast<const unsigned char*>(baytlar.data());
    const std::size_t n = baytlar.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            sonuc += char32_t(b);
            ++i;
            continue;
        }
        int uzunluk;
        char32_t kod;
        unsigned char alt = 0x80, ust = 0xBF;   // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            uzunluk = 2; kod = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            uzunluk = 3; kod = b & 0x0F;
            if (b == 0xE0) alt = 0xA0;
            if (b == 0xED) ust = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            uzunluk = 4; kod = b & 0x07;
            if (b == 0xF0) alt = 0x90;
            if (b == 0xF4) ust = 0x8F;
        } else {
            sonuc += YEDEK;
            ++i;
            continue;
        }
        // One U+FFFD for the longest valid start of a sequence that breaks off.
        std::size_t j = i + 1;
        bool tam = true;
        for (int k = 1; k < uzunluk; ++k, ++j) {
            const unsigned char lo = k == 1 ? alt : 0x80, hi = k == 1 ? ust : 0xBF;
            if (j >= n || p[j] < lo || p[j] > hi) {
                tam = false;
                break;
            }
            kod = (kod << 6) | (p[j] & 0x3F);
        }
        sonuc += tam ? kod : YEDEK;
        i = j;
    }
    return sonuc;
}

std::string utf8_kodla(const std::u32string& metin)
{
    std::string s;
    s.reserve(metin.size());
    for (char32_t c : metin) {
        if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xF0 | (c >> 18));
            s += char(0x80 | ((c >> 12) & 0x3F));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

} // namespace nurvela
