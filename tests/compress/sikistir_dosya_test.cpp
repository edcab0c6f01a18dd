// sikistir_dosya: the four named modes, and a target that is never larger than its source.

#include "compress/sikistirma.hpp"
#include "compress/sonuc_denetimi.hpp"
#include "fikstur.hpp"
#include "pdf/belge.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(SikistirDosya, MetinModlarindaResimsizPdfinBirebirKopyasiVeEsitBoyutlar)
{
    GeciciKlasor k;
    siki_pdf_yaz(k / "metin.pdf", 5);
    fs::last_write_time(k / "metin.pdf", fs::last_write_time(k / "metin.pdf") - std::chrono::hours(48));
    for (const char* mod : {"metin", "dengeli", "bilinmeyen", ""}) {
        SCOPED_TRACE(mod);
        const BoyutCifti b = sikistir_dosya(k / "metin.pdf", k / "hedef.pdf", mod);
        EXPECT_EQ(dosya_oku(k / "hedef.pdf"), dosya_oku(k / "metin.pdf"));
        EXPECT_EQ(b.once, b.sonra);
        EXPECT_EQ(b.once, _mb(k / "metin.pdf"));
        EXPECT_EQ(fs::last_write_time(k / "hedef.pdf"), fs::last_write_time(k / "metin.pdf"));
    }
}

TEST(SikistirDosya, BilinmeyenModMetniKorurGucluSayfalariGoruntuyeCevirir)
{
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::jpeg_rgb, 1700, 2400, 1)}, "Birinci sayfa");
    p.sayfa({p.resim(ResimTuru::jpeg_rgb, 2400, 1700, 2)}, "Ikinci sayfa", false, 842, 595); // landscape
    p.sayfa({p.resim(ResimTuru::rgb, 1200, 900, 3)}, "Ucuncu sayfa");
    p.belge().dondurme_yaz(2, 90);
    p.kaydet(k / "tarama.pdf");
    const pdf::Belge kaynak = pdf::Belge::ac(k / "tarama.pdf");

    struct Durum {
        const char* mod;
        bool metin_kalir;
        int dpi;
    };
    for (const Durum& d : {Durum{"dengeli", true, 0}, Durum{"xyz", true, 0}, Durum{"guclu", false, 120}}) {
        SCOPED_TRACE(d.mod);
        const BoyutCifti b = sikistir_dosya(k / "tarama.pdf", k / "hedef.pdf", d.mod);
        EXPECT_LT(b.sonra, b.once);
        EXPECT_EQ(b.sonra, _mb(k / "hedef.pdf"));
        const pdf::Belge hedef = pdf::Belge::ac(k / "hedef.pdf");
        ASSERT_EQ(hedef.sayfa_sayisi(), 3);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(sayfa_metni(k / "hedef.pdf", s).empty(), !d.metin_kalir) << "sayfa " << s;
            EXPECT_LT(ortalama_fark(k / "tarama.pdf", k / "hedef.pdf", s), 6.0) << "sayfa " << s;
            // Rasterized pages keep the shown size to a pixel, the rotation baked in.
            const pdf::Dikdortgen a = kaynak.sinir(s), h = hedef.sinir(s);
            const float piksel = d.dpi ? 72.0f / d.dpi : 0.01f;
            EXPECT_LE(std::abs((a.x1 - a.x0) - (h.x1 - h.x0)), piksel) << "sayfa " << s;
            EXPECT_LE(std::abs((a.y1 - a.y0) - (h.y1 - h.y0)), piksel) << "sayfa " << s;
            if (d.dpi) {
                EXPECT_EQ(hedef.dondurme(s), 0);
            }
        }
    }
}

TEST(SikistirDosya, MaksEnKucukSonucuVerirSayfaResimlerindenInceCizilmez)
{
    // "Maksimum Küçültme" promises the smallest file: on a 300 dpi scan and on
    // photo pages whose images are coarser than 150 dpi it is no larger than
    // keeping the text, and rasterizing never draws a page of images alone finer
    // than its images.
    const struct {
        const char* ad;
        ResimTuru tur;
        int en, boy;          // pixels
        float sayfa_en, sayfa_boy;
        int cizilen_en, cizilen_boy;   // the rasterized page's image
    } durumlar[] = {
        {"tarama 300 dpi", ResimTuru::jpeg_rgb, 1200, 1800, 288, 432, 600, 900},
        {"foto 72 dpi", ResimTuru::jpeg_rgb, 1200, 900, 1200, 900, 1200, 900},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        ResimliPdf p;
        // The image fills the page: it is all the page draws.
        p.resim_sayfasi(p.resim(d.tur, d.en, d.boy, 5), d.sayfa_en, d.sayfa_boy);
        p.kaydet(k / "kaynak.pdf");

        sikistir_rasterize(k / "kaynak.pdf", k / "cizilmis.pdf");
        const std::vector<int> resimler = resim_numaralari(k / "cizilmis.pdf", 0);
        ASSERT_EQ(resimler.size(), 1u);
        EXPECT_EQ(resim_boyutu(k / "cizilmis.pdf", resimler[0]), std::make_pair(d.cizilen_en, d.cizilen_boy));
        EXPECT_LT(ortalama_fark(k / "kaynak.pdf", k / "cizilmis.pdf", 0), 6.0);

        const double metin = sikistir_dosya(k / "kaynak.pdf", k / "metin.pdf", "metin").sonra;
        const double maks = sikistir_dosya(k / "kaynak.pdf", k / "maks.pdf", "maks").sonra;
        EXPECT_LE(maks, metin);
        EXPECT_LE(maks, _mb(k / "cizilmis.pdf"));
        EXPECT_LT(ortalama_fark(k / "kaynak.pdf", k / "maks.pdf", 0), 6.0);
    }
}

TEST(SikistirDosya, BuyuyenSonucYerineKaynaginKopyasiKalir)
{
    // A small, coarse scan: rasterizing at 150 dpi makes it larger.
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::jpeg_gri, 300, 420, 4, 30)}, "Kucuk tarama");
    p.kaydet(k / "kucuk.pdf");
    const BoyutCifti b = sikistir_dosya(k / "kucuk.pdf", k / "hedef.pdf", "guclu");
    EXPECT_EQ(dosya_oku(k / "hedef.pdf"), dosya_oku(k / "kucuk.pdf"));
    EXPECT_EQ(b.once, b.sonra);
    // "maks" keeps whichever is smallest: here the image re-encoded, text and all.
    const BoyutCifti m = sikistir_dosya(k / "kucuk.pdf", k / "hedef.pdf", "maks");
    EXPECT_LE(m.sonra, m.once);
    EXPECT_EQ(sayfa_metni(k / "hedef.pdf", 0), "Kucuk tarama");
}

TEST(SikistirDosya, YazilamayanHedefHataVerirKaynakDegismez)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2);
    const std::string eski = dosya_oku(k / "a.pdf");
    for (const char* mod : {"metin", "maks"}) {
        SCOPED_TRACE(mod);
        try {
            sikistir_dosya(k / "a.pdf", k / "yok_klasor" / "b.pdf", mod);
            ADD_FAILURE() << "no exception";
        } catch (const SikistirmaHatasi& e) {
            EXPECT_EQ(std::string(e.what()), "Dosya yazılamadı: b.pdf (klasör bulunamadı).");
        }
    }
    EXPECT_EQ(dosya_oku(k / "a.pdf"), eski);
    try {
        _mb(k / "yok.pdf");
        ADD_FAILURE() << "no exception";
    } catch (const SikistirmaHatasi& e) {
        EXPECT_EQ(std::string(e.what()), "Dosya okunamadı: yok.pdf");
    }
}

TEST(SikistirDosya, OnarimdaSayfalariniKaybedenSonucBasarisayilmazKaynaginKopyasiKalir)
{
    GeciciKlasor k;
    onarimda_sayfalarini_kaybeden_yaz(k / "bozuk.pdf");
    ASSERT_EQ(pdf::Belge::ac(k / "bozuk.pdf").sayfa_sayisi(), 2);

    // The method itself calls its result a failure and leaves nothing behind.
    EXPECT_THROW(sikistir_metin_koru(k / "bozuk.pdf", k / "yontem.pdf"), BozukSonucHatasi);
    EXPECT_FALSE(fs::exists(k / "yontem.pdf"));

    // The one-call compressor falls back to the source, as when nothing was gained.
    const BoyutCifti b = sikistir_dosya(k / "bozuk.pdf", k / "hedef.pdf", "metin");
    EXPECT_EQ(dosya_oku(k / "hedef.pdf"), dosya_oku(k / "bozuk.pdf"));
    EXPECT_EQ(b.once, b.sonra);
}
