// The settings store: file form, type test, takeover of the old file, damaged
// files and the remembered folder.

#include "kabuk_ortami.hpp"

#include "app/ayar_deposu.hpp"
#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

struct AyarOrtami {
    GeciciKlasor kok;
    fs::path dosya = kok / "Nurvela" / "ayarlar.json";
    fs::path eski = kok / "Tolmarin" / "ayarlar.json";
    fs::path taban = kok / "taban";

    AyarOrtami() { fs::create_directories(taban); }
    AyarDeposu depo() const { return AyarDeposu(dosya, eski, taban); }
};

} // namespace

TEST(AyarDeposu, DosyaBaytiBaytinaYazilirBilinmeyenAnahtarKorunur)
{
    AyarOrtami o;
    fs::create_directories(o.dosya.parent_path());
    dosya_yaz(o.dosya, R"({"baska_program_anahtari": [1, 2], "maas_sekmesi": false})");
    AyarDeposu depo = o.depo();
    const fs::path klasor = o.kok / "Maaş Evrakları\\Şubat";   // a backslash, as in a Windows path
    fs::create_directories(klasor);
    depo._son_klasor_yaz(klasor);
    depo._ayar_yaz("maas_sekmesi", true);

    const std::string beklenen = "{\n"
                                 "  \"baska_program_anahtari\": [\n    1,\n    2\n  ],\n"
                                 "  \"maas_sekmesi\": true,\n"
                                 "  \"son_klasor\": \"" + utf8(o.kok.yol()) + "/Maaş Evrakları\\\\Şubat\"\n"
                                 "}";
    EXPECT_EQ(dosya_oku(o.dosya), beklenen);
    EXPECT_EQ(depo._son_klasor(), klasor);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(o.dosya.parent_path()), fs::directory_iterator()), 1);
}

TEST(AyarDeposu, TurDenetimiTamdir)
{
    const struct {
        const char* dosya;
        bool maas, onizleme;
    } durumlar[] = {
        {R"({"maas_sekmesi": true, "onizleme_acik": false})", true, false},
        {R"({"maas_sekmesi": 1, "onizleme_acik": 0})", false, true},
        {R"({"maas_sekmesi": "true", "onizleme_acik": "false"})", false, true},
        {R"({"maas_sekmesi": null})", false, true},
        {R"([true])", false, true},       // not an object
        {R"({"maas_sekmesi": tr)", false, true},   // damaged
        {"", false, true},
    };
    for (const auto& d : durumlar) {
        AyarOrtami o;
        fs::create_directories(o.dosya.parent_path());
        dosya_yaz(o.dosya, d.dosya);
        const AyarDeposu depo = o.depo();
        EXPECT_EQ(depo._ayar_oku("maas_sekmesi", false), d.maas) << d.dosya;
        EXPECT_EQ(depo._ayar_oku("onizleme_acik", true), d.onizleme) << d.dosya;
    }
    // A whole number only (the organizer's column count).
    const struct {
        const char* dosya;
        int sutun;
    } sayilar[] = {{R"({"sutun_sayisi": 6})", 6}, {R"({"sutun_sayisi": 6.0})", 4}, {R"({"sutun_sayisi": "6"})", 4},
                   {R"({"sutun_sayisi": true})", 4}, {R"({"sutun_sayisi": 99999999999})", 4}};
    for (const auto& d : sayilar) {
        AyarOrtami o;
        fs::create_directories(o.dosya.parent_path());
        dosya_yaz(o.dosya, d.dosya);
        EXPECT_EQ(o.depo()._ayar_oku(SUTUN_AYARI, 4), d.sutun) << d.dosya;
    }
}

TEST(AyarDeposu, BozukDosyaBirSonrakiYazimlaDegisir)
{
    AyarOrtami o;
    fs::create_directories(o.dosya.parent_path());
    dosya_yaz(o.dosya, "{bozuk");
    AyarDeposu depo = o.depo();
    depo._ayar_yaz("onizleme_acik", false);
    EXPECT_EQ(dosya_oku(o.dosya), "{\n  \"onizleme_acik\": false\n}");
}

TEST(AyarDeposu, EskiDosyaBirKezZamaniylaKopyalanirYeniDosyanınUstuneAsla)
{
    AyarOrtami o;
    fs::create_directories(o.eski.parent_path());
    dosya_yaz(o.eski, R"({"maas_sekmesi": true})");
    const auto eski_zaman = fs::file_time_type::clock::now() - std::chrono::hours(24 * 40);
    fs::last_write_time(o.eski, eski_zaman);

    EXPECT_TRUE(o.depo()._ayar_oku("maas_sekmesi", false));
    EXPECT_EQ(dosya_oku(o.dosya), R"({"maas_sekmesi": true})");
    EXPECT_EQ(fs::last_write_time(o.dosya), eski_zaman);
    EXPECT_TRUE(fs::exists(o.eski));

    // Once there is a new file, the old one is never read again.
    dosya_yaz(o.eski, R"({"maas_sekmesi": false, "eski": true})");
    AyarDeposu ikinci = o.depo();
    EXPECT_TRUE(ikinci._ayar_oku("maas_sekmesi", false));
    EXPECT_FALSE(ikinci._ayar_oku("eski", false));
    EXPECT_EQ(dosya_oku(o.dosya), R"({"maas_sekmesi": true})");
}

TEST(AyarDeposu, EskiKlasorDosyaDegilseGocYok)
{
    AyarOrtami o;
    fs::create_directories(o.eski);   // a folder named ayarlar.json
    EXPECT_FALSE(o.depo()._ayar_oku("maas_sekmesi", false));
    EXPECT_FALSE(fs::exists(o.dosya));
}

TEST(AyarDeposu, SonKlasorHatirlanirYoksaTabanKlasor)
{
    AyarOrtami o;
    const fs::path var = o.kok / "var";
    fs::create_directories(var);
    dosya_yaz(var / "a.pdf", "x");

    const struct {
        fs::path verilen;
        fs::path hatirlanan;   // empty: nothing new remembered
    } durumlar[] = {
        {var, var},                          // a folder from a folder dialog
        {var / "a.pdf", var},                // an opened file
        {var / "yeni.pdf", var},             // a save dialog's file that does not exist yet
        {o.kok / "yok" / "b.pdf", {}},       // its folder does not exist
        {{}, {}},
    };
    for (const auto& d : durumlar) {
        AyarDeposu depo = o.depo();
        depo._ayar_yaz("son_klasor", utf8(o.taban));
        depo._son_klasor_yaz(d.verilen);
        EXPECT_EQ(depo._son_klasor(), d.hatirlanan.empty() ? o.taban : d.hatirlanan) << d.verilen;
    }

    // A remembered folder that has gone: dialogs start in the base folder, and the
    // stale value stays in the file until something new is remembered.
    AyarDeposu depo = o.depo();
    depo._son_klasor_yaz(var);
    fs::remove_all(var);
    EXPECT_EQ(o.depo()._son_klasor(), o.taban);
    EXPECT_EQ(o.depo()._ayar_oku("son_klasor", ""), utf8(var));
}
