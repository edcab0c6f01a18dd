// Keeping the text: every kind of image either becomes a smaller JPEG or stays
// as it is, and every page looks the same before and after (rendered at 72 dpi).

#include "pdf/resimler.hpp"
#include "pdf/tutamak.hpp"
#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Mean difference, in levels of 255, below which a person sees the same page:
// JPEG at quality 70 stays near 2; a lost mask, a missed /Decode or wrong
// colours give tens of levels.
constexpr double AYNI_GORUNUM = 6.0;

enum class Beklenen { jpeg, ayni };

struct Durum {
    ResimTuru tur;
    int en, boy;
    Beklenen beklenen;
};

const Durum durumlar[] = {
    {ResimTuru::jpeg_rgb, 2480, 3508, Beklenen::jpeg}, // a scan: shrunk to 1600 px
    {ResimTuru::jpeg_gri, 900, 700, Beklenen::jpeg},
    {ResimTuru::jpeg_cmyk_ters, 900, 700, Beklenen::jpeg},
    {ResimTuru::rgb, 900, 700, Beklenen::jpeg},
    {ResimTuru::cmyk, 900, 700, Beklenen::jpeg},
    {ResimTuru::icc, 900, 700, Beklenen::jpeg},
    {ResimTuru::indeksli, 900, 700, Beklenen::jpeg},
    {ResimTuru::ters_decode, 900, 700, Beklenen::jpeg},
    {ResimTuru::yumusak_maske, 900, 700, Beklenen::jpeg},
    {ResimTuru::bir_bit, 1700, 2200, Beklenen::ayni},      // a JPEG would be larger
    {ResimTuru::fax, 2480, 3508, Beklenen::ayni},          // likewise
    {ResimTuru::bir_bit_foto, 2400, 3200, Beklenen::jpeg}, // dithered: JPEG is smaller
    {ResimTuru::resim_maskesi, 900, 700, Beklenen::ayni},  // painted in the fill colour
    {ResimTuru::renk_anahtari, 900, 700, Beklenen::ayni},  // the key would no longer match
    {ResimTuru::rgb16, 900, 700, Beklenen::jpeg},
    {ResimTuru::hex_flate, 900, 700, Beklenen::jpeg},       // every filter of a chain is undone
    {ResimTuru::flate_dct, 900, 700, Beklenen::jpeg},
    {ResimTuru::rgb16, 60, 50, Beklenen::ayni},             // under 4096 pixels: an icon, a logo
    {ResimTuru::rgb, 64, 63, Beklenen::ayni},
    {ResimTuru::jpeg_rgb, 40, 100, Beklenen::ayni},
};

} // namespace

TEST(MetinKoru, HerResimTuruAyniGorunurVeYalnizcaUygunOlanlarJpegOlur)
{
    GeciciKlasor k;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(ad(d.tur));
        ResimliPdf p;
        // Drawn directly on one page and through a form on the next.
        const int r = p.resim(d.tur, d.en, d.boy, 5);
        p.sayfa({r}, "Metin kalir");
        p.sayfa({r}, "Formun icinde", true);
        p.kaydet(k / "kaynak.pdf");
        const std::string eski = dosya_oku(k / "kaynak.pdf");

        sikistir_metin_koru(k / "kaynak.pdf", k / "hedef.pdf");

        EXPECT_EQ(dosya_oku(k / "kaynak.pdf"), eski); // the source is only read
        for (int s = 0; s < 2; ++s) {
            EXPECT_LT(ortalama_fark(k / "kaynak.pdf", k / "hedef.pdf", s), AYNI_GORUNUM) << "sayfa " << s;
            // The compact write numbers the objects anew.
            const auto numaralar = resim_numaralari(k / "hedef.pdf", s);
            ASSERT_EQ(numaralar.size(), 1u);
            EXPECT_EQ(filtre(k / "hedef.pdf", numaralar[0]),
                      d.beklenen == Beklenen::jpeg ? "DCTDecode"
                                                   : filtre(k / "kaynak.pdf", resim_numaralari(k / "kaynak.pdf", s).at(0)));
        }
        EXPECT_EQ(sayfa_metni(k / "hedef.pdf", 0), "Metin kalir");
        if (d.beklenen == Beklenen::jpeg) {
            EXPECT_LT(_mb(k / "hedef.pdf"), _mb(k / "kaynak.pdf"));
        }
    }
}

namespace {

std::pair<int, int> resim_boyutu(const pdf::Belge& b, int num)
{
    pdf::ResimTutamak r(pdf::mu([&](fz_context* c) {
        pdf_obj* ref = pdf_new_indirect(c, b.pdf(), num, 0);
        fz_image* sonuc = nullptr;
        fz_try(c) { sonuc = pdf_load_image(c, b.pdf(), ref); }
        fz_always(c) { pdf_drop_obj(c, ref); }
        fz_catch(c) { fz_rethrow(c); }
        return sonuc;
    }));
    return {r->w, r->h};
}

} // namespace

TEST(MetinKoru, BuyukResimUzunKenari1600PikseleIner)
{
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 2400, 1200)});
    p.sayfa({p.resim(ResimTuru::rgb, 1000, 3000)});
    p.sayfa({p.resim(ResimTuru::rgb, 1200, 900)}); // small enough: keeps its size
    p.kaydet(k / "a.pdf");
    sikistir_metin_koru(k / "a.pdf", k / "b.pdf");

    pdf::Belge b = pdf::Belge::ac(k / "b.pdf");
    const std::pair<int, int> beklenen[] = {{1600, 800}, {533, 1600}, {1200, 900}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(resim_boyutu(b, sayfa_resimleri(b, s).at(0)), beklenen[s]) << "sayfa " << s;
    }
}

TEST(MetinKoru, KucukCizilenResimCizildigiYerde150DpiyeIner)
{
    GeciciKlasor k;
    ResimliPdf p;
    const int kucuk = p.resim(ResimTuru::rgb, 2000, 1500, 1);
    const int iki_yerde = p.resim(ResimTuru::rgb, 2000, 1500, 2);
    p.resim_sayfasi(kucuk, 200, 150); // a point for 10 pixels: 150 dpi needs 417 x 313
    p.resim_sayfasi(iki_yerde, 200, 150);
    p.resim_sayfasi(iki_yerde, 595, 842); // drawn large too: the larger use decides
    p.kaydet(k / "a.pdf");
    sikistir_metin_koru(k / "a.pdf", k / "b.pdf");

    pdf::Belge b = pdf::Belge::ac(k / "b.pdf");
    const std::pair<int, int> beklenen[] = {{417, 313}, {1600, 1200}, {1600, 1200}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(resim_boyutu(b, sayfa_resimleri(b, s).at(0)), beklenen[s]) << "sayfa " << s;
        EXPECT_LT(ortalama_fark(k / "a.pdf", k / "b.pdf", s), AYNI_GORUNUM) << "sayfa " << s;
    }
}

TEST(MetinKoru, BoyutunuKoruyanJpegBaytlariylaKalirKuculenYenidenKodlanir)
{
    struct JpegDurumu {
        ResimTuru tur;
        int en, boy;
        float sayfa_en, sayfa_boy;  // points the image is drawn across
        std::pair<int, int> beklenen; // pixels afterwards; {0, 0}: the same bytes as before
    };
    const JpegDurumu durumlar[] = {
        {ResimTuru::jpeg_rgb, 1200, 900, 595, 446, {0, 0}},       // 145 dpi
        {ResimTuru::jpeg_gri, 1200, 900, 400, 300, {0, 0}},       // 216 dpi: under 1.5 x 150
        {ResimTuru::jpeg_cmyk_ters, 900, 700, 595, 463, {0, 0}},  // CMYK stays CMYK
        {ResimTuru::jpeg_rgb, 1200, 900, 200, 150, {417, 313}},   // 432 dpi: down to 150
        {ResimTuru::jpeg_rgb, 1600, 1200, 384.2f, 288.15f, {800, 600}}, // 299.8 dpi: decoded at half, as it is
        {ResimTuru::jpeg_rgb, 2400, 1800, 842, 632, {1600, 1200}}, // over the longest side
    };
    GeciciKlasor k;
    ResimliPdf p;
    for (const JpegDurumu& d : durumlar)
        p.resim_sayfasi(p.resim(d.tur, d.en, d.boy, 3, 85), d.sayfa_en, d.sayfa_boy);
    p.kaydet(k / "a.pdf");
    sikistir_metin_koru(k / "a.pdf", k / "b.pdf");

    pdf::Belge once = pdf::Belge::ac(k / "a.pdf"), sonra = pdf::Belge::ac(k / "b.pdf");
    for (int s = 0; s < static_cast<int>(std::size(durumlar)); ++s) {
        SCOPED_TRACE("sayfa " + std::to_string(s));
        const int a = sayfa_resimleri(once, s).at(0), b = sayfa_resimleri(sonra, s).at(0);
        if (durumlar[s].beklenen == std::pair(0, 0))
            EXPECT_EQ(pdf::ham_akis(sonra, b), pdf::ham_akis(once, a));
        else
            EXPECT_EQ(resim_boyutu(sonra, b), durumlar[s].beklenen);
        EXPECT_LT(ortalama_fark(k / "a.pdf", k / "b.pdf", s), AYNI_GORUNUM);
    }
}

TEST(MetinKoru, BirdenCokSayfadakiResimBirKezIslenirVeHepsindeDegisir)
{
    GeciciKlasor k;
    ResimliPdf p;
    const int ortak = p.resim(ResimTuru::rgb, 900, 700, 7);
    const int tek = p.resim(ResimTuru::cmyk, 500, 400, 8);
    p.sayfa({ortak}, "Bir");
    p.sayfa({ortak, tek}, "Iki", true);
    p.sayfa({ortak}, "Uc");
    p.kaydet(k / "a.pdf");
    sikistir_metin_koru(k / "a.pdf", k / "b.pdf");

    const int num = resim_numaralari(k / "b.pdf", 0).at(0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(resim_numaralari(k / "b.pdf", s).at(0), num) << "sayfa " << s;
        EXPECT_LT(ortalama_fark(k / "a.pdf", k / "b.pdf", s), AYNI_GORUNUM) << "sayfa " << s;
    }
    EXPECT_EQ(filtre(k / "b.pdf", num), "DCTDecode");
    // One JPEG for the shared image, not three.
    EXPECT_LT(_mb(k / "b.pdf") * 1048576, 3 * 60000.0);
}

TEST(MetinKoru, KuculmeyenVeBozukResimlerOlduguGibiKalirGerisiIslenir)
{
    GeciciKlasor k;
    ResimliPdf p;
    const int siki = p.resim(ResimTuru::bir_bit, 800, 600, 3); // a JPEG would be larger
    const int bozuk = p.resim(ResimTuru::jpeg_rgb, 800, 600, 4);
    const int iyi = p.resim(ResimTuru::rgb, 800, 600, 5);
    p.sayfa({siki, bozuk, iyi});
    // Cut the middle image's JPEG in half: MuPDF cannot decode it.
    pdf::Belge& b = p.belge();
    const int bozuk_num = sayfa_resimleri(b, 0).at(1);
    {
        pdf::TamponTutamak yarim(pdf::mu([&](fz_context* c) {
            fz_buffer* ham = pdf_load_raw_stream_number(c, b.pdf(), bozuk_num);
            fz_resize_buffer(c, ham, 200);
            return ham;
        }));
        pdf::NesneTutamak ref(pdf::mu([&](fz_context* c) { return pdf_new_indirect(c, b.pdf(), bozuk_num, 0); }));
        pdf::mu([&](fz_context* c) { pdf_update_stream(c, b.pdf(), ref.get(), yarim.get(), 1); });
    }
    p.kaydet(k / "a.pdf");
    sikistir_metin_koru(k / "a.pdf", k / "b.pdf");

    pdf::Belge once = pdf::Belge::ac(k / "a.pdf"), sonra = pdf::Belge::ac(k / "b.pdf");
    const auto a = sayfa_resimleri(once, 0), s = sayfa_resimleri(sonra, 0);
    ASSERT_EQ(s.size(), 3u);
    // Deflated again at the strongest level, not made a JPEG.
    EXPECT_EQ(filtre(k / "b.pdf", s[0]), filtre(k / "a.pdf", a[0]));
    EXPECT_LE(ham_akis_boyu(sonra, s[0]), ham_akis_boyu(once, a[0]));
    EXPECT_EQ(ham_akis_boyu(sonra, s[1]), std::optional<std::size_t>(200));
    EXPECT_EQ(filtre(k / "b.pdf", s[2]), "DCTDecode");
}

TEST(MetinKoru, AcilamayanVeSifreliKaynakTurkceHataVerirHedefYazilmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "duz.pdf", 2);
    sifreli_kopya(k / "duz.pdf", k / "sifreli.pdf", "gizli");
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    const std::pair<const char*, const char*> durumlar[] = {
        {"yok.pdf", "Dosya bulunamadı veya erişilemiyor (yok.pdf)."},
        {"bozuk.pdf", "PDF açılamadı (dosya bozuk olabilir): no objects found (bozuk.pdf)."},
        {"sifreli.pdf", "PDF parola korumalı — önce parolayı kaldırın (sifreli.pdf)."},
    };
    for (const auto& [ad, mesaj] : durumlar) {
        SCOPED_TRACE(ad);
        for (auto calistir : {+[](const fs::path& a, const fs::path& b) { sikistir_metin_koru(a, b); },
                              +[](const fs::path& a, const fs::path& b) { sikistir_rasterize(a, b); }}) {
            try {
                calistir(k / ad, k / "hedef.pdf");
                ADD_FAILURE() << "no exception";
            } catch (const SikistirmaHatasi& e) {
                EXPECT_EQ(std::string(e.what()), mesaj);
            }
            EXPECT_FALSE(fs::exists(k / "hedef.pdf"));
        }
    }
}
