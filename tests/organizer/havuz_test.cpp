// Page records, the pool's pure operations, and the rules of the thumbnail cache.

#include "organizer/bekleyen.hpp"
#include "organizer/onbellek.hpp"
#include "organizer/sayfa_kaydi.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

using namespace nurvela;

namespace {

// Exercises page ids and records, lookups by id, the thumbnail cache and the queue of waiting
// requests in memory, with no PDF written. The cache holds plain ints instead of images, so each
// test can name its entries and their byte counts directly. Its contents are compared as
// "id/width" strings in the order the cache lists them, which checks what is kept and the order of
// use together.
KucukResimAnahtari a(const std::string& id, int hw = 184, int rotation = 0)
{
    return {id, rotation, hw, 1.0};
}

// The expectations rely on `her_biri` going from the least to the most recently used entry.
// Rotation and ratio are left out, so keys that differ only there look alike.
std::vector<std::string> anahtarlar(const KucukResimOnbellegi<int>& o)
{
    std::vector<std::string> s;
    o.her_biri([&](const KucukResimAnahtari& k, int) { s.push_back(k.id + "/" + std::to_string(k.hw)); });
    return s;
}

// All pages share one file and page index; only the id differs, so a lookup can succeed by id
// alone.
SayfaHavuzu havuz(std::initializer_list<const char*> idler)
{
    SayfaHavuzu h;
    for (const char* id : idler)
        h.push_back({id, "x.pdf", 0, "x.pdf", 0, 595, 842});
    return h;
}

} // namespace

TEST(SayfaKaydi, KimliklerSurum4VeBirbirindenFarkli)
{
    // 32 lowercase hex digits without dashes; the 13th is the version, 4, and the 17th the
    // variant, 8 to b.
    const std::regex bicim("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}");
    std::set<std::string> goruldu;
    std::mutex kilit;
    std::vector<std::thread> isler;
    for (int t = 0; t < 4; ++t)
        isler.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                const std::string id = yeni_sayfa_id();
                // Taken after the id is made, so the threads do call `yeni_sayfa_id` at the same
                // time; the lock covers only the set.
                std::lock_guard k(kilit);
                goruldu.insert(id);
                EXPECT_TRUE(std::regex_match(id, bicim)) << id;
            }
        });
    for (auto& i : isler)
        i.join();
    // 4 threads x 500 ids; the set swallows duplicates, so one collision would leave 1999.
    EXPECT_EQ(goruldu.size(), 2000u);
}

TEST(SayfaKaydi, AyniDosyaIkiKezYuklenirseKayitlarAyniSayfayaFarkliKimlikle)
{
    const std::vector<SayfaOlcusu> olculer{{595, 842}, {842, 595}};
    const auto ilk = sayfa_kayitlari("/t/a.pdf", "a.docx", olculer);
    const auto ikinci = sayfa_kayitlari("/t/a.pdf", "a.docx", olculer);
    ASSERT_EQ(ilk.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ilk[i].path, ikinci[i].path);
        EXPECT_EQ(ilk[i].page_index, static_cast<int>(i));
        EXPECT_EQ(ikinci[i].page_index, static_cast<int>(i));
        EXPECT_EQ(ilk[i].dosya_adi, "a.docx");
        EXPECT_EQ(ilk[i].rotation, 0);
        EXPECT_NE(ilk[i].id, ikinci[i].id);
    }
    EXPECT_EQ(ilk[1].en, 842);
    EXPECT_EQ(ilk[1].boy, 595);
}

TEST(Havuz, VeriBulVeHedefler)
{
    const SayfaHavuzu h = havuz({"a", "b", "c", "d"});
    EXPECT_EQ(veri_bul(h, "c"), 2);
    EXPECT_EQ(veri_bul(h, "z"), std::nullopt);

    using S = std::set<std::string>;
    // Precedence: a valid position, then the selection, then the previewed page, and otherwise an
    // empty result.
    const struct {
        const char* ad;
        std::optional<int> idx;
        S secili;
        std::optional<std::string> onizleme;
        std::vector<int> sonuc;
    } durumlar[] = {
        {"a position in the pool wins", 1, {"d"}, "a", {1}},
        {"the selection in pool order", std::nullopt, {"d", "a", "c"}, "b", {0, 2, 3}},
        {"out of range falls through to the selection", 7, {"b"}, std::nullopt, {1}},
        {"negative falls through as well", -1, {"b"}, std::nullopt, {1}},
        {"out of range, no selection: the previewed page", 4, {}, "c", {2}},
        {"a previewed page no longer in the pool", std::nullopt, {}, "z", {}},
        {"nothing at all", std::nullopt, {}, std::nullopt, {}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(hedefler(h, d.idx, d.secili, d.onizleme), d.sonuc) << d.ad;
}

TEST(KucukResimOnbellegi, EnEskiDuserKorunanlarKalirBayrakBirKezBakilir)
{
    KucukResimOnbellegi<int> o;
    o.koy(a("1"), 1, 40);
    o.koy(a("2"), 2, 40);
    o.koy(a("3"), 3, 40);
    ASSERT_NE(o.kullan(a("1")), nullptr);   // 1 is now the most recent
    EXPECT_EQ(anahtarlar(o), (std::vector<std::string>{"2/184", "3/184", "1/184"}));

    // 120 bytes against 100: dropping 2, the oldest, leaves 80, and trimming stops there.
    o.kirp(100, [](const KucukResimAnahtari&) { return false; });
    EXPECT_EQ(anahtarlar(o), (std::vector<std::string>{"3/184", "1/184"}));
    EXPECT_EQ(o.bayt(), 80);

    // Drawn cells together over the budget: none of them goes, the rest does.
    o.koy(a("4"), 4, 40);
    const auto cizili = [](const KucukResimAnahtari& k) { return k.id != "3"; };
    // Of 120 bytes only 3 may go, which leaves 80, still above 50.
    o.kirp(50, cizili);
    EXPECT_EQ(anahtarlar(o), (std::vector<std::string>{"1/184", "4/184"}));
    EXPECT_EQ(o.bayt(), 80);   // over the budget until they leave the view

    // A new image of a key replaces the old one and its bytes.
    o.koy(a("1"), 10, 25);
    // 80 - 40 + 25.
    EXPECT_EQ(o.bayt(), 65);
    EXPECT_EQ(*o.kullan(a("1")), 10);
}

TEST(KucukResimOnbellegi, SayfayiAtHerDondurmeVeGenisligiSiler)
{
    KucukResimOnbellegi<int> o;
    o.koy(a("p", 184, 0), 1, 10);
    o.koy(a("p", 144, 0), 2, 10);
    o.koy(a("p", 184, 90), 3, 10);
    o.koy(a("q", 184, 0), 4, 10);
    // Matches on the id alone, so the three variants of p go and 10 of the 40 bytes remain.
    o.sayfayi_at("p");
    EXPECT_EQ(anahtarlar(o), std::vector<std::string>{"q/184"});
    EXPECT_EQ(o.bayt(), 10);
    EXPECT_FALSE(o.iceriyor(a("p", 184, 0)));
    // The ratio is part of the key.
    EXPECT_FALSE(o.iceriyor(KucukResimAnahtari{"q", 0, 184, 2.0}));
}

TEST(BekleyenIstekler, SayfayiAtYalnizcaOSayfayi)
{
    BekleyenIstekler b;
    b.koy(a("p", 184), 1.0);
    b.koy(a("p", 144, 90), 2.0);
    b.koy(a("q"), 3.0);
    b.koy(a("q"), 4.0);   // renewed
    b.sayfayi_at("p");
    // The second `koy` of q replaced its time instead of adding an entry.
    EXPECT_EQ(b.boyut(), 1u);
    EXPECT_EQ(b.zaman(a("q")), 4.0);
    EXPECT_FALSE(b.var(a("p", 184)));
}
