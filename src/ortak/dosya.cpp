#include "ortak/dosya.hpp"

#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

std::string utf8(const fs::path& yol)
{
    const std::u8string s = yol.u8string();
    return std::string(s.begin(), s.end());
}

fs::path utf8_yol(const std::string& metin)
{
    return fs::path(std::u8string(metin.begin(), metin.end()));
}

std::string rastgele_hex6()
{
    thread_local std::mt19937 uretec{std::random_device{}()};
    std::uniform_int_distribution<unsigned> dagilim(0, 0xFFFFFF);
    char tampon[8];
    std::snprintf(tampon, sizeof tampon, "%06x", dagilim(uretec));
    return tampon;
}

fs::path gecici_ad(const fs::path& hedef)
{
    for (;;) {
        fs::path aday = hedef.parent_path() / ("." + utf8(hedef.filename()) + "." + rastgele_hex6() + ".tmp");
        std::error_code ec;
        if (!fs::exists(aday, ec))
            return aday;
    }
}

void yerine_tasi(const fs::path& kaynak, const fs::path& hedef)
{
    std::error_code ec;
    fs::rename(kaynak, hedef, ec);
    if (!ec)
        return;
    if (ec != std::errc::cross_device_link)
        throw fs::filesystem_error("cannot move file into place", kaynak, hedef, ec);
    const fs::path ara = gecici_ad(hedef);
    try {
        fs::copy_file(kaynak, ara, fs::copy_options::overwrite_existing);
        fs::rename(ara, hedef);
    } catch (...) {
        fs::remove(ara, ec);
        throw;
    }
    fs::remove(kaynak, ec);
}

GeciciKlasor::GeciciKlasor(const std::string& onek)
{
    const fs::path taban = fs::temp_directory_path();
    for (;;) {
        fs::path aday = taban / utf8_yol(onek + rastgele_hex6());
        if (fs::create_directory(aday)) {
            yol_ = aday;
            return;
        }
    }
}

GeciciKlasor::~GeciciKlasor()
{
    std::error_code ec;
    fs::remove_all(yol_, ec);
}

void kopyala(const fs::path& kaynak, const fs::path& hedef)
{
    const fs::path ara = gecici_ad(hedef);
    try {
        fs::copy_file(kaynak, ara, fs::copy_options::overwrite_existing);
        fs::last_write_time(ara, fs::last_write_time(kaynak));
        yerine_tasi(ara, hedef);
    } catch (...) {
        std::error_code ec;
        fs::remove(ara, ec);
        throw;
    }
}

} // namespace nurvela
