// Writing the pool to files: page order and rotation, the per-page names, what a
// vanished source costs each kind of save, the retry after `temizle`, and the
// guard that keeps two jobs off one target.

#include "bozuk_pdf.hpp"
#include "fikstur.hpp"

#include "donusturucu/donusum_hatasi.hpp"
#include "organizer/havuz_yazici.hpp"
#include "organizer/taban_adi.hpp"
#include "organizer/yazilan_hedefler.hpp"
#include "pdf/tutamak.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// The message of the DonusumHatasi that `is` throws; fails the test otherwise.
template <class Is>
std::string hata_metni(Is is)
{
    try {
        is();
    } catch (const DonusumHatasi& e) {
        return e.what();
    }
    ADD_FAILURE() << "no DonusumHatasi";
    return {};
}

int nesne_sayisi(const fs::path& pdf)
{
    const pdf::Belge b = pdf::Belge::ac(pdf);
    return pdf::mu([&](fz_context* c) { return pdf_xref_len(c, b.pdf()); });
}

} // namespace

TEST(HavuzYazici, BirlestirSirayiVeAyniSayfayiIkiKezYazar)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 3, "A");
    pdf_yaz(k / "b.pdf", 2, "B");
    std::vector<std::pair<int, int>> ilerleme;
    sayfalari_birlestir({{k / "b.pdf", 1}, {k / "a.pdf", 2}, {k / "a.pdf", 0}, {k / "a.pdf", 2}}, k / "c.pdf",
                        [&](int y, int t) { ilerleme.emplace_back(y, t); });
    EXPECT_EQ(sayfa_ozetleri(k / "c.pdf"), (std::vector<std::string>{"B 2@0", "A 3@0", "A 1@0", "A 3@0"}));
    EXPECT_EQ(ilerleme, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

// Pages of two files taking turns share each file's font, as pages in a row do.
TEST(HavuzYazici, SiraylaGelenDosyalarKaynaklariniPaylasir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 4, "A");
    pdf_yaz(k / "b.pdf", 4, "B");
    std::vector<YazilacakSayfa> sirali, donusumlu;
    for (const char* ad : {"a.pdf", "b.pdf"})
        for (int i = 0; i < 4; ++i)
            sirali.push_back({k / ad, i});
    for (int i = 0; i < 4; ++i)
        for (const char* ad : {"a.pdf", "b.pdf"})
            donusumlu.push_back({k / ad, i});
    sayfalari_birlestir(sirali, k / "sirali.pdf");
    sayfalari_birlestir(donusumlu, k / "donusumlu.pdf");
    EXPECT_EQ(sayfa_ozetleri(k / "donusumlu.pdf").size(), 8u);
    EXPECT_EQ(nesne_sayisi(k / "donusumlu.pdf"), nesne_sayisi(k / "sirali.pdf"));
}

// The user's rotation goes on top of the page's own, in both kinds of save.
TEST(HavuzYazici, DondurmeSayfaninKendisineEklenir)
{
    GeciciKlasor k;
    pdf_yaz(k / "d.pdf", {{595, 842, "Dik", 0}, {595, 842, "Yan", 90}, {842, 595, "Ters", 180}});
    const std::vector<YazilacakSayfa> havuz = {
        {k / "d.pdf", 0, 90}, {k / "d.pdf", 1, 270}, {k / "d.pdf", 1, 90}, {k / "d.pdf", 2, 0}, {k / "d.pdf", 0, 0}};
    const std::vector<std::string> beklenen = {"Dik@90", "Yan@0", "Yan@180", "Ters@180", "Dik@0"};
    sayfalari_birlestir(havuz, k / "c.pdf");
    EXPECT_EQ(sayfa_ozetleri(k / "c.pdf"), beklenen);

    fs::create_directory(k / "ayri");
    const AyriKayitSonucu s = sayfalari_ayri_yaz(havuz, k / "ayri", "D");
    EXPECT_EQ(s.kaydedilen, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sayfa_ozetleri(k / "ayri" / sayfa_dosya_adi("D", i, 5)), std::vector<std::string>{beklenen[i]});
}

TEST(HavuzYazici, SayfaDosyaAdlari)
{
    const struct {
        int idx, toplam;
        const char* ad;
    } durumlar[] = {
        {0, 12, "Rapor_001.pdf"}, {11, 12, "Rapor_012.pdf"}, {0, 1000, "Rapor_0001.pdf"},
        {999, 1000, "Rapor_1000.pdf"}, {998, 999, "Rapor_999.pdf"}, {0, 1, "Rapor_001.pdf"},
        {0, 0, "Rapor_001.pdf"}, {41, 12345, "Rapor_00042.pdf"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(sayfa_dosya_adi("Rapor", d.idx, d.toplam), d.ad) << d.idx << "/" << d.toplam;
}

TEST(HavuzYazici, TabanAdiDenetimi)
{
    const struct {
        std::string taban;
        const char* sorun;   // empty: the name will do
    } durumlar[] = {
        {"Rapor", ""},
        {"Ek ders Ödeme_Şubat", ""},
        {"..", ""},   // ".._001.pdf" is a file name like any other
        {"CON", ""},  // the number follows: "CON_001.pdf" is no device
        {"../x", "Taban adında “/” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a\\b", "Taban adında “\\” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a:b", "Taban adında “:” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a*b", "Taban adında “*” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a?b", "Taban adında “?” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a\"b", "Taban adında “\"” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a<b>", "Taban adında “<” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a|b", "Taban adında “|” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz)."},
        {"a\tb", "Taban adı denetim karakteri içeremez."},
        {"", "Taban adı boş olamaz."},
        {std::string(201, 'a'), "Taban adı çok uzun; daha kısa bir ad yazın."},
        {std::string(100, 'a') + std::string(50, 'a'), ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(taban_adi_sorunu(d.taban).value_or(""), d.sorun) << d.taban;
}

// Blocks of pages, one file each, numbered as the per-page save numbers its files;
// a base name that cannot be used throws before anything is written.
TEST(HavuzYazici, BloklarDosyaDosyaYazilir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 5, "A");
    const auto s = [&](int i, int d = 0) { return YazilacakSayfa{k / "a.pdf", i, d}; };
    fs::create_directory(k / "cikti");
    const AyriKayitSonucu r = bloklari_yaz({{s(0), s(1)}, {s(4, 90)}, {s(2), s(3), s(0)}}, k / "cikti", "Parca");
    EXPECT_EQ(r.kaydedilen, 3);
    EXPECT_TRUE(r.atlananlar.empty());
    EXPECT_EQ(sayfa_ozetleri(k / "cikti" / "Parca_001.pdf"), (std::vector<std::string>{"A 1@0", "A 2@0"}));
    EXPECT_EQ(sayfa_ozetleri(k / "cikti" / "Parca_002.pdf"), (std::vector<std::string>{"A 5@90"}));
    EXPECT_EQ(sayfa_ozetleri(k / "cikti" / "Parca_003.pdf"), (std::vector<std::string>{"A 3@0", "A 4@0", "A 1@0"}));

    const auto once = klasordeki_dosyalar(k.yol());
    EXPECT_EQ(hata_metni([&] { sayfalari_ayri_yaz({s(0)}, k / "cikti", "../Parca"); }),
              "Taban adında “/” olamaz (dosya adında \\ / : * ? \" < > | kullanılamaz).");
    EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
}

// A vanished source costs its pages only; their numbers stay gaps.
TEST(HavuzYazici, AyriKayitOkunamayanKaynagiAtlar)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "A");
    pdf_yaz(k / "b.pdf", 2, "B");
    fs::create_directory(k / "ayri");
    const std::vector<YazilacakSayfa> havuz = {
        {k / "a.pdf", 0}, {k / "b.pdf", 0}, {k / "b.pdf", 1}, {k / "a.pdf", 1}, {k / "a.pdf", 7}};
    fs::remove(k / "b.pdf");
    int son = 0;
    const AyriKayitSonucu s = sayfalari_ayri_yaz(havuz, k / "ayri", "Evrak", [&](int y, int t) {
        EXPECT_EQ(y, son + 1);
        EXPECT_EQ(t, 5);
        son = y;
    });
    EXPECT_EQ(son, 5);
    EXPECT_EQ(s.kaydedilen, 2);
    ASSERT_EQ(s.atlananlar.size(), 3u);
    EXPECT_EQ(s.atlananlar[0], std::make_pair(1, std::string("b.pdf: Dosya bulunamadı veya erişilemiyor.")));
    EXPECT_EQ(s.atlananlar[1].first, 2);
    EXPECT_EQ(s.atlananlar[2], std::make_pair(4, std::string("a.pdf: 8. sayfa artık yok.")));
    std::map<std::string, std::string> yazilan = klasordeki_dosyalar(k / "ayri");
    EXPECT_EQ(yazilan.size(), 2u);
    EXPECT_EQ(sayfa_ozetleri(k / "ayri" / "Evrak_001.pdf"), std::vector<std::string>{"A 1@0"});
    EXPECT_EQ(sayfa_ozetleri(k / "ayri" / "Evrak_004.pdf"), std::vector<std::string>{"A 2@0"});
}

// The merged save stops at the first failure and writes nothing.
TEST(HavuzYazici, BirlestirIlkHatadaHicbirSeyYazmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "A");
    pdf_yaz(k / "silinen.pdf", 1);
    fs::remove(k / "silinen.pdf");
    for (const BozukPdf& b : bozuk_pdfler())
        if (std::string(b.ad) == "yarim.pdf")
            b.yaz(k / "yarim.pdf");
    sifreli_kopya(k / "a.pdf", k / "kilitli.pdf", "parola");
    dosya_yaz(k / "eski.pdf", "eski içerik");
    const struct {
        YazilacakSayfa sayfa;
        std::string mesaj;
    } durumlar[] = {
        {{k / "silinen.pdf", 0}, "silinen.pdf: Dosya bulunamadı veya erişilemiyor."},
        {{k / "a.pdf", 2}, "a.pdf: 3. sayfa artık yok."},
        {{k / "yarim.pdf", 0}, "yarim.pdf: PDF açılamadı (dosya bozuk olabilir)."},
        {{k / "kilitli.pdf", 0}, "kilitli.pdf: PDF parola korumalı — önce parolayı kaldırın."},
    };
    const auto once = klasordeki_dosyalar(k.yol());
    for (const auto& d : durumlar) {
        for (const char* hedef : {"yeni.pdf", "eski.pdf"}) {
            SCOPED_TRACE(d.mesaj + " -> " + hedef);
            EXPECT_EQ(hata_metni([&] { sayfalari_birlestir({{k / "a.pdf", 0}, d.sayfa, {k / "a.pdf", 1}}, k / hedef); }),
                      d.mesaj);
            EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
        }
    }
    EXPECT_EQ(hata_metni([&] { sayfalari_birlestir({}, k / "yeni.pdf"); }), "Havuz boş!");
}

// A refused first save calls temizle and saves again; the second refusal is the caller's.
TEST(HavuzYazici, TemizlendiktenSonraBirKezDahaKaydeder)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1, "A");
    int cagri = 0;
    sayfalari_birlestir({{k / "a.pdf", 0}}, k / "sonra" / "c.pdf", {}, [&] {
        ++cagri;
        fs::create_directory(k / "sonra");
    });
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(sayfa_ozetleri(k / "sonra" / "c.pdf"), std::vector<std::string>{"A 1@0"});

    cagri = 0;
    EXPECT_EQ(hata_metni([&] { sayfalari_birlestir({{k / "a.pdf", 0}}, k / "yok" / "c.pdf", {}, [&] { ++cagri; }); }),
              "Dosya yazılamadı: c.pdf (klasör bulunamadı).");
    EXPECT_EQ(cagri, 1);
    // Without a temizle the save is still tried twice and fails in the same words.
    EXPECT_EQ(hata_metni([&] { sayfalari_birlestir({{k / "a.pdf", 0}}, k / "yok" / "c.pdf"); }),
              "Dosya yazılamadı: c.pdf (klasör bulunamadı).");

    cagri = 0;
    const AyriKayitSonucu s = sayfalari_ayri_yaz({{k / "a.pdf", 0}}, k / "yok", "E", {}, [&] { ++cagri; });
    EXPECT_EQ(s.kaydedilen, 0);
    EXPECT_EQ(cagri, 1);
    ASSERT_EQ(s.atlananlar.size(), 1u);
    EXPECT_EQ(s.atlananlar[0].second, "Dosya yazılamadı: E_001.pdf (klasör bulunamadı).");
}

// A target that is one of the sources: its pages are read before it is replaced.
TEST(HavuzYazici, KendiKaynaginaYazar)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 3, "A");
    pdf_yaz(k / "b.pdf", 1, "B");
    sayfalari_birlestir({{k / "a.pdf", 2}, {k / "b.pdf", 0}, {k / "a.pdf", 0, 90}}, k / "a.pdf");
    EXPECT_EQ(sayfa_ozetleri(k / "a.pdf"), (std::vector<std::string>{"A 3@0", "B 1@0", "A 1@90"}));

    // Per page: Rapor_001.pdf's page goes to Rapor_002.pdf and the other way round.
    pdf_yaz(k / "Rapor_001.pdf", 1, "Bir");
    pdf_yaz(k / "Rapor_002.pdf", 1, "Iki");
    const AyriKayitSonucu s = sayfalari_ayri_yaz(
        {{k / "Rapor_002.pdf", 0}, {k / "." / "Rapor_001.pdf", 0}}, k.yol(), "Rapor");
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_EQ(sayfa_ozetleri(k / "Rapor_001.pdf"), std::vector<std::string>{"Iki 1@0"});
    EXPECT_EQ(sayfa_ozetleri(k / "Rapor_002.pdf"), std::vector<std::string>{"Bir 1@0"});
}

TEST(YazilanHedefler, BirHedefeTekIs)
{
    GeciciKlasor k;
    YazilanHedefler h;
    fs::path dolu;
    {
        auto ilk = h.ayir({k / "a.pdf", k / "b.pdf"});
        ASSERT_TRUE(ilk);
        // Another spelling of one file, as Windows compares names.
        for (const fs::path& ayni : {k / "a.pdf", k / "A.PDF", k / "x" / ".." / "b.pdf"}) {
            EXPECT_FALSE(h.ayir({k / "c.pdf", ayni}, &dolu)) << ayni;
            EXPECT_EQ(dolu, ayni);
        }
        // All or none: c.pdf was not kept by the refusals.
        auto c = h.ayir({k / "c.pdf"});
        ASSERT_TRUE(c);
        // A reservation moved keeps its targets; the one it replaces lets go of its own.
        auto tasinan = std::move(*ilk);
        ilk.reset();
        EXPECT_FALSE(h.ayir({k / "a.pdf"}));
        *c = std::move(tasinan);
        EXPECT_TRUE(h.ayir({k / "c.pdf"}));
        EXPECT_FALSE(h.ayir({k / "b.pdf"}));
    }
    EXPECT_TRUE(h.ayir({k / "a.pdf", k / "b.pdf", k / "c.pdf"}));
}

// Jobs racing for one target: never two holders at once.
TEST(YazilanHedefler, YarisanIslerdenBiriTutar)
{
    YazilanHedefler h;
    std::atomic<int> icerde{0}, en_cok{0}, kazanan{0};
    std::vector<std::thread> isler;
    for (int t = 0; t < 4; ++t)
        isler.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                if (auto r = h.ayir({t % 2 ? "hedef.pdf" : "./HEDEF.pdf"})) {
                    en_cok = std::max(en_cok.load(), ++icerde);
                    ++kazanan;
                    --icerde;
                }
            }
        });
    for (std::thread& i : isler)
        i.join();
    EXPECT_EQ(en_cok, 1);
    EXPECT_GT(kazanan, 0);
}
