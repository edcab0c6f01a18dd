/*
 * Converts paths to and from UTF-8 and manages the temporary files and folders through which
 * output is written. A GeciciDosya enters its path in a process-wide list, the caller writes to
 * that path, and yerine_tasi renames it over the target; if that never happens, the destructor
 * deletes it. The same list lets gecici_dosyalari_kapat refuse new files and wait for the ones in
 * flight. Temporary folders are instead held by a KlasorKilidi, which the sweep of old folders
 * relies on.
 */
#include "ortak/dosya.hpp"

#include "ortak/klasor_kilidi.hpp"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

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
    // Padded with zeros to a constant six digits: 255 becomes "0000ff". With the closing zero that
    // takes 7 of the 8 bytes.
    std::snprintf(tampon, sizeof tampon, "%06x", dagilim(uretec));
    return tampon;
}

fs::path gecici_ad(const fs::path& hedef)
{
    for (;;) {
        // Staying in the target's folder keeps the later rename within one file system.
        // "out/Rapor.pdf" may give "out/.Rapor.pdf.0a1b2c.tmp".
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
    // Copying helps only when the two paths lie on different file systems; any other error is
    // passed on.
    if (ec != std::errc::cross_device_link)
        throw fs::filesystem_error("cannot move file into place", kaynak, hedef, ec);
    // The copy lands beside the target, so the second rename does not cross file systems. If
    // copying throws, the destructor of `ara` removes the partial copy. The source goes last, and
    // failing to remove it is ignored because the target is already in place.
    GeciciDosya ara = GeciciDosya::yanina(hedef);
    fs::copy_file(kaynak, ara.yol(), fs::copy_options::overwrite_existing);
    ara.yerine_tasi(hedef);
    fs::remove(kaynak, ec);
}

namespace {

// The temporary files in flight beside outputs, and whether the program is ending.
struct GeciciDosyalar {
    std::mutex kilit;
    std::condition_variable bitti;
    std::multiset<fs::path> yollar;
    bool kapandi = false;
};

GeciciDosyalar& gecici_dosyalar()
{
    // Never destroyed: threads abandoned at the program's end may still hold files.
    static GeciciDosyalar* const d = new GeciciDosyalar;
    return *d;
}

void birak(const fs::path& yol)
{
    GeciciDosyalar& d = gecici_dosyalar();
    std::lock_guard k(d.kilit);
    const auto it = d.yollar.find(yol);
    // Erasing by iterator takes out one entry; erasing by value would also drop the entry of
    // another object with the same path.
    if (it != d.yollar.end())
        d.yollar.erase(it);
    d.bitti.notify_all();
}

} // namespace

GeciciDosya GeciciDosya::yanina(const fs::path& hedef)
{
    return GeciciDosya(gecici_ad(hedef));
}

GeciciDosya::GeciciDosya(fs::path yol) : yol_(std::move(yol))
{
    GeciciDosyalar& d = gecici_dosyalar();
    std::lock_guard k(d.kilit);
    // Tested under the lock that gecici_dosyalari_kapat holds when it sets the flag, so a file is
    // either refused here or already listed when the wait begins.
    if (d.kapandi)
        throw std::runtime_error("Program kapanıyor: dosya yazılmadı.");
    d.yollar.insert(yol_);
}

// The source must end up empty, since an empty path is what tells the destructor to do nothing; a
// plain move does not promise that.
GeciciDosya::GeciciDosya(GeciciDosya&& o) noexcept : yol_(std::exchange(o.yol_, {})) {}

GeciciDosya::~GeciciDosya()
{
    if (yol_.empty())
        return;
    // A folder of that name was never a file of ours.
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(yol_, ec)))
        fs::remove(yol_, ec);
    // Off the list only after the removal, so that the wait at the program's end cannot finish
    // while the file is still being deleted.
    birak(yol_);
}

void GeciciDosya::yerine_tasi(const fs::path& hedef)
{
    // If this throws, yol_ is still set and the destructor cleans up the temporary file.
    nurvela::yerine_tasi(yol_, hedef);
    birak(std::exchange(yol_, {}));
}

void gecici_dosyalari_kapat(std::chrono::milliseconds sure)
{
    GeciciDosyalar& d = gecici_dosyalar();
    std::unique_lock k(d.kilit);
    d.kapandi = true;
    // The wait gives up the lock, which the owners need in birak to report their files done. It
    // returns at once when the list is empty.
    d.bitti.wait_for(k, sure, [&] { return d.yollar.empty(); });
    for (const fs::path& yol : d.yollar) {
        std::error_code ec;
        fs::remove(yol, ec);
    }
}

GeciciKlasor::GeciciKlasor(const std::string& onek)
{
    const fs::path taban = fs::temp_directory_path();
    while (!kilit_) {
        yol_ = taban / utf8_yol(onek + rastgele_hex6());
        kilit_ = KlasorKilidi::olustur(yol_);
    }
}

GeciciKlasor::~GeciciKlasor()
{
    kilit_.reset();   // Windows removes no folder that is held open
    std::error_code ec;
    fs::remove_all(yol_, ec);
}

int eski_gecici_klasorleri_sil()
{
    std::error_code ec;
    const fs::path taban = fs::temp_directory_path(ec);
    if (ec)
        return 0;
    int silinen = 0;
    // `ec` belongs to the walk and ends it; `ec2` belongs to one entry, so an entry that cannot be
    // examined is skipped and the sweep goes on.
    for (fs::directory_iterator it(taban, ec), son; !ec && it != son; it.increment(ec)) {
        const fs::path& yol = it->path();
        std::error_code ec2;
        if (utf8(yol.filename()).starts_with(GECICI_KLASOR_ONEKI) && it->is_directory(ec2) && !it->is_symlink(ec2))
            silinen += KlasorKilidi::sahipsizse_sil(yol);
    }
    return silinen;
}

void kopyala(const fs::path& kaynak, const fs::path& hedef)
{
    GeciciDosya ara = GeciciDosya::yanina(hedef);
    fs::copy_file(kaynak, ara.yol(), fs::copy_options::overwrite_existing);
    // The time is set before the move, so a failure here still leaves the target as it was.
    fs::last_write_time(ara.yol(), fs::last_write_time(kaynak));
    ara.yerine_tasi(hedef);
}

} // namespace nurvela
