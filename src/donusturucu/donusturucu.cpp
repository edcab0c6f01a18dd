/*
 * Routes an input file by type to the converter that writes its PDF, and keeps results for reuse.
 * Access is checked first, then type; a PDF is validated and returned itself, while other types
 * pass through the cache, a new temporary name and one converter, whose output must be non-empty
 * before it is stored. One mutex guards the look setting and two maps: file key and look to
 * output, and output to times handed out. Each converted path pdf_yap returns is therefore owed
 * one birak.
 */
#include "donusturucu/donusturucu.hpp"

#include "donusturucu/kurulum.hpp"
#include "donusturucu/uzantilar.hpp"
#include "ortak/dosya.hpp"
#include "ortak/harf_rakam.hpp"
#include "ortak/tur_adi.hpp"
#include "ortak/utf8.hpp"

#include <chrono>
#include <system_error>

namespace fs = std::filesystem;

namespace nurvela {

Donusturucu::Donusturucu(fs::path gecici_klasor, DurumBildir durum_bildir)
    : gecici_klasor_(std::move(gecici_klasor)), durum_bildir_(std::move(durum_bildir))
{
    // libvips and libheif start with the first image (resim_pdf): a job of PDFs
    // alone never pays for them.
    ofis_ = ofis_durumu_yap();
}

Donusturucu::~Donusturucu() = default;

fs::path Donusturucu::pdf_yap(const fs::path& dosya_yolu)
{
    // The look is read once here, so changing the setting later does not affect a conversion
    // already running.
    return pdf_yap(dosya_yolu, belge_duzeltme());
}

void Donusturucu::belge_duzeltme(std::optional<BelgeGorunumu> gorunum)
{
    std::lock_guard kilit(onbellek_kilit_);
    belge_ = gorunum;
}

std::optional<BelgeGorunumu> Donusturucu::belge_duzeltme() const
{
    std::lock_guard kilit(onbellek_kilit_);
    return belge_;
}

fs::path Donusturucu::belge_pdf_yap(const fs::path& resim, BelgeGorunumu gorunum)
{
    // Comes before the type check so that a missing file is reported as missing. An unknown type
    // is nullopt, which also differs from resim and is refused.
    dosya_erisilebilir(resim);
    if (tur_bul(resim) != DosyaTuru::resim)
        throw DonusumHatasi("Yalnızca fotoğraflar belge gibi düzeltilebilir.");
    return pdf_yap(resim, gorunum);
}

fs::path Donusturucu::pdf_yap(const fs::path& dosya_yolu, std::optional<BelgeGorunumu> belge)
{
    dosya_erisilebilir(dosya_yolu);

    const std::optional<DosyaTuru> tur = tur_bul(dosya_yolu);
    if (!tur) {
        const std::string u = uzanti(dosya_yolu);
        throw DonusumHatasi("Desteklenmeyen dosya türü (" + (u.empty() ? std::string("?") : u) + ").");
    }
    if (*tur == DosyaTuru::pdf) {
        pdf_dogrula(dosya_yolu);
        return dosya_yolu;
    }

    std::error_code ec;
    if (*tur != DosyaTuru::resim)
        belge.reset();
    const OnbellekAnahtari a{anahtar(dosya_yolu), belge};
    {
        std::lock_guard kilit(onbellek_kilit_);
        const auto it = onbellek_.find(a);
        // An output deleted from disk counts as a miss and is converted again, its entry then
        // overwritten. With ec, an unreadable status is a miss too instead of a throw.
        if (it != onbellek_.end() && fs::exists(it->second, ec)) {
            ++kullanim_[it->second];
            return it->second;
        }
    }

    // The conversion runs without the lock: two threads converting the same file
    // each write their own output, and the later store wins.
    const fs::path hedef = temp_yol(dosya_yolu);
    switch (*tur) {
    case DosyaTuru::resim:
        if (belge)
            belge_resim_pdf(dosya_yolu, hedef, *belge);
        else
            resim_pdf(dosya_yolu, hedef);
        break;
    case DosyaTuru::metin:
        metin_pdf(dosya_yolu, hedef);
        break;
    case DosyaTuru::word:
    case DosyaTuru::sunum:
    case DosyaTuru::pdf:   // answered above
        ofis_pdf(dosya_yolu, hedef, *tur);
        break;
    }

    const auto boyut = fs::file_size(hedef, ec);
    if (ec || boyut == 0)
        throw DonusumHatasi("Dönüştürme boş dosya üretti.");

    std::lock_guard kilit(onbellek_kilit_);
    // When two threads raced, the output replaced here loses its cache entry but keeps its own
    // count, so its caller's birak still deletes it.
    onbellek_[a] = hedef;
    ++kullanim_[hedef];
    return hedef;
}

// A path handed out twice has count 2: the first call leaves 1 and returns, the second reaches 0
// and removes the file. A path with no count, such as a source PDF, is left alone.
void Donusturucu::birak(const fs::path& pdf)
{
    {
        std::lock_guard kilit(onbellek_kilit_);
        const auto it = kullanim_.find(pdf);
        if (it == kullanim_.end() || --it->second > 0)
            return;
        kullanim_.erase(it);
        std::erase_if(onbellek_, [&](const auto& girdi) { return girdi.second == pdf; });
    }
    // Its entries went under the lock, so no later cache lookup can hand this path out during the
    // removal.
    std::error_code ec;
    fs::remove(pdf, ec);
}

Donusturucu::Anahtar Donusturucu::anahtar(const fs::path& yol)
{
    std::error_code ec;
    fs::path mutlak = fs::absolute(yol, ec);
    mutlak = ec ? yol.lexically_normal() : mutlak.lexically_normal();
    const std::string ad = utf8(mutlak);

    const auto zaman = fs::last_write_time(yol, ec);
    if (ec)
        return {ad, 0, 0};
    const auto boyut = fs::file_size(yol, ec);
    if (ec)
        return {ad, 0, 0};
    const auto saniye = std::chrono::floor<std::chrono::seconds>(zaman.time_since_epoch()).count();
    return {ad, static_cast<std::int64_t>(saniye), boyut};
}

fs::path Donusturucu::temp_yol(const fs::path& kaynak) const
{
    std::string ad = utf8(kaynak.filename());
    ad.erase(ad.size() - uzanti(kaynak).size());

    std::u32string temiz;
    for (char32_t c : utf8_coz(ad))
        if (c == U' ' || c == U'_' || c == U'-' || (c != U'\uFFFD' && harf_ya_da_rakam(c)))
            temiz.push_back(c);
    std::string isim = kes(utf8_yaz(temiz), 40);
    const auto bas = isim.find_first_not_of(' ');
    // Trimming follows the cut, which may itself end on a space. For "  a b " the first letter is
    // at 2 and the last at 4, so 3 characters remain.
    isim = bas == std::string::npos ? std::string("evrak") : isim.substr(bas, isim.find_last_not_of(' ') - bas + 1);
    return gecici_klasor_ / utf8_yol("tmp_" + rastgele_hex6() + "_" + isim + ".pdf");
}

void Donusturucu::bildir(const std::string& mesaj) const
{
    if (!durum_bildir_)
        return;
    try {
        durum_bildir_(mesaj);
    } catch (...) {
        // A status line is never worth a failed conversion.
    }
}

std::string kisa(const std::exception& hata, std::size_t sinir)
{
    std::string metin = hata.what();
    const char* bosluk = " \t\n\r\f\v";
    const auto bas = metin.find_first_not_of(bosluk);
    if (bas == std::string::npos)
        return hata_tur_adi(hata);
    // Trimmed before the cut so that leading blanks do not use up the limit.
    metin = metin.substr(bas, metin.find_last_not_of(bosluk) - bas + 1);
    for (char& c : metin)
        if (c == '\n')
            c = ' ';
    return kes(metin, sinir);
}

} // namespace nurvela
