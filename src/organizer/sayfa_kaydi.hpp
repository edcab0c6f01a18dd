#pragma once
// The page pool's record and the pure operations on the pool that need no window:
// making the records of a loaded file, finding a page by id, and choosing the
// pages a command acts on.

#include "organizer/kucuk_resim_servisi.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nurvela {

// One page of the pool: small, so that copies for a background job are cheap.
// Only `rotation` changes after the page is loaded.
struct SayfaKaydi {
    std::string id;                // version-4 UUID, 32 lowercase hex digits
    std::filesystem::path path;    // the PDF that is rendered and copied from
    int page_index = 0;            // from 0
    std::string dosya_adi;         // base name of the file the user chose (UTF-8)
    int rotation = 0;              // extra clockwise rotation: 0, 90, 180 or 270
    double en = 595.0, boy = 842.0;   // size at load, in points

    bool operator==(const SayfaKaydi&) const = default;
};

using SayfaHavuzu = std::vector<SayfaKaydi>;

// A fresh random version-4 UUID as 32 lowercase hex digits, without hyphens. Any thread.
std::string yeni_sayfa_id();

// One record per measured page, in page order, each with a fresh id and rotation 0.
std::vector<SayfaKaydi> sayfa_kayitlari(const std::filesystem::path& pdf, const std::string& dosya_adi,
                                        const std::vector<SayfaOlcusu>& olculer);

// The first position whose record has id `vid`; nothing when there is none.
std::optional<int> veri_bul(const SayfaHavuzu& havuz, const std::string& vid);

// The positions of the pages a command acts on: `idx` when it is in the pool;
// else the selected pages in pool order; else the previewed page; else none.
std::vector<int> hedefler(const SayfaHavuzu& havuz, std::optional<int> idx, const std::set<std::string>& secili,
                          const std::optional<std::string>& onizleme_id);

} // namespace nurvela
