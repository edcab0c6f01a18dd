/*
 * Builds the pool records of a loaded PDF and works out which pool positions an id or a command
 * refers to. Records are linked to the selection and the preview by id, while positions are
 * searched anew on each call, since they hold only as long as the pool's order does. The id
 * generator is the one piece of state kept between calls.
 */
#include "organizer/sayfa_kaydi.hpp"

#include <random>

namespace nurvela {

std::string yeni_sayfa_id()
{
    // One generator per thread: loading threads make ids at the same time.
    thread_local std::mt19937_64 uretec{[] {
        // Eight draws go into the seed because one 32-bit value could start only 2^32 different id
        // sequences.
        std::random_device rd;
        std::seed_seq tohum{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(tohum);
    }()};
    unsigned char b[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t r = uretec();
        for (int j = 0; j < 8; ++j)
            b[i + j] = static_cast<unsigned char>(r >> (8 * j));
    }
    // Six bits are fixed and 122 stay random: a byte 6 of 0xAB becomes 0x4B and a byte 8 of 0xFF
    // becomes 0xBF, so hex digit 13 is 4 and digit 17 is 8, 9, a or b.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);   // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);   // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id(32, '0');
    for (int i = 0; i < 16; ++i) {
        id[2 * i] = HEX[b[i] >> 4];
        id[2 * i + 1] = HEX[b[i] & 0x0F];
    }
    return id;
}

std::vector<SayfaKaydi> sayfa_kayitlari(const std::filesystem::path& pdf, const std::string& dosya_adi,
                                        const std::vector<SayfaOlcusu>& olculer)
{
    std::vector<SayfaKaydi> kayitlar;
    kayitlar.reserve(olculer.size());
    for (std::size_t i = 0; i < olculer.size(); ++i)
        kayitlar.push_back({yeni_sayfa_id(), pdf, static_cast<int>(i), dosya_adi, 0, olculer[i].en, olculer[i].boy});
    return kayitlar;
}

std::optional<int> veri_bul(const SayfaHavuzu& havuz, const std::string& vid)
{
    for (std::size_t i = 0; i < havuz.size(); ++i)
        if (havuz[i].id == vid)
            return static_cast<int>(i);
    return std::nullopt;
}

std::vector<int> hedefler(const SayfaHavuzu& havuz, std::optional<int> idx, const std::set<std::string>& secili,
                          const std::optional<std::string>& onizleme_id)
{
    const int n = static_cast<int>(havuz.size());
    if (idx && *idx >= 0 && *idx < n)
        return {*idx};
    std::vector<int> sonuc;
    if (!secili.empty()) {
        for (int i = 0; i < n; ++i)
            if (secili.count(havuz[static_cast<std::size_t>(i)].id))
                sonuc.push_back(i);
        // A selection that is not empty settles the result, even when none of its ids is in the
        // pool: the list is then empty and the previewed page is not used instead.
        return sonuc;
    }
    if (onizleme_id)
        if (const std::optional<int> i = veri_bul(havuz, *onizleme_id))
            sonuc.push_back(*i);
    return sonuc;
}

} // namespace nurvela
