/*
 * Keeps a registry of the files being written, as one set of path keys behind a mutex. A job calls
 * ayir with all its targets before writing and holds the returned reservation; destroying or
 * overwriting the reservation takes its keys out again.
 */
#include "organizer/yazilan_hedefler.hpp"

#include "ortak/ad_anahtari.hpp"

#include <mutex>
#include <system_error>

namespace nurvela {

std::u16string hedef_anahtari(const std::filesystem::path& yol)
{
    // The error code keeps a failing lookup from throwing; the key is then made from the path as
    // it was given.
    std::error_code ec;
    const std::filesystem::path tam = std::filesystem::absolute(yol, ec);
    return ad_anahtari(ec ? yol : tam);
}

struct YazilanHedefler::Kayitlar {
    std::mutex kilit;
    std::set<std::u16string> anahtarlar;
};

YazilanHedefler::YazilanHedefler() : kayitlar_(std::make_shared<Kayitlar>()) {}

std::optional<YazilanHedefler::Rezervasyon> YazilanHedefler::ayir(const std::vector<std::filesystem::path>& hedefler,
                                                                   std::filesystem::path* dolu)
{
    // Keys are gathered apart from the registry, so a refusal halfway leaves nothing to undo.
    // Being a set, it also lets one job name a file twice: "a.pdf" and "x/../a.pdf" give one key
    // and do not clash with each other.
    std::set<std::u16string> yeni;
    const std::lock_guard<std::mutex> kilit(kayitlar_->kilit);
    for (const std::filesystem::path& hedef : hedefler) {
        std::u16string anahtar = hedef_anahtari(hedef);
        if (kayitlar_->anahtarlar.count(anahtar)) {
            if (dolu)
                *dolu = hedef;
            return std::nullopt;
        }
        yeni.insert(std::move(anahtar));
    }
    kayitlar_->anahtarlar.insert(yeni.begin(), yeni.end());
    return Rezervasyon(kayitlar_, std::move(yeni));
}

YazilanHedefler::Rezervasyon::Rezervasyon(std::shared_ptr<Kayitlar> kayitlar, std::set<std::u16string> anahtarlar)
    : kayitlar_(std::move(kayitlar)), anahtarlar_(std::move(anahtarlar))
{
}

YazilanHedefler::Rezervasyon& YazilanHedefler::Rezervasyon::operator=(Rezervasyon&& diger) noexcept
{
    if (this != &diger) {
        // The targets held so far must be freed first; a plain member-wise move would forget their
        // keys and leave them reserved for good.
        birak();
        kayitlar_ = std::move(diger.kayitlar_);
        anahtarlar_ = std::move(diger.anahtarlar_);
    }
    return *this;
}

YazilanHedefler::Rezervasyon::~Rezervasyon()
{
    birak();
}

void YazilanHedefler::Rezervasyon::birak() noexcept
{
    // A reservation that was moved from has a null pointer here and frees nothing, so the keys
    // belong to one owner at a time.
    if (!kayitlar_)
        return;
    const std::lock_guard<std::mutex> kilit(kayitlar_->kilit);
    for (const std::u16string& anahtar : anahtarlar_)
        kayitlar_->anahtarlar.erase(anahtar);
    kayitlar_.reset();
    anahtarlar_.clear();
}

} // namespace nurvela
