#include "app/hata_gunlugu.hpp"

#include "app/baslangic.hpp"
#include "ortak/hata_aciklama.hpp"
#include "ortak/dosya.hpp"
#include "ortak/utf8.hpp"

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
        cikti << utf8_yaz(metin);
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

} // namespace nurvela
