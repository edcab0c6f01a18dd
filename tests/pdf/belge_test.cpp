// Opening, measuring, copying, rotating and saving through the PDF layer.

#include "fikstur.hpp"

#include "pdf/ciz.hpp"
#include "pdf/kayit.hpp"
#include "pdf/kopya.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

// The content is a plain function pointer, so the table can hold lambdas without captures. It is
// called with the path of a sound PDF, which exists only once the test has made its folder.
struct BozukDosya {
    const char* ad;
    std::string (*icerik)(const fs::path& saglam);
    const char* mesaj_parcasi; // part of MuPDF's own message
};

// Keeps the first half of the bytes, rounded down: 1001 bytes become 500. A PDF's cross-reference
// data normally stands at the end, so it is lost and has to be rebuilt.
std::string yarisi(const fs::path& saglam)
{
    std::string s = dosya_oku(saglam);
    return s.substr(0, s.size() / 2);
}

// The last entry gives the length 8 explicitly, because its bytes contain zeros and a string built
// without a length would stop at the first one.
const BozukDosya bozuklar[] = {
    {"metin.pdf", [](const fs::path&) { return std::string("bu bir PDF degil\n"); }, "no objects found"},
    {"bos.pdf", [](const fs::path&) { return std::string(); }, "cannot"},
    {"ttf.pdf", [](const fs::path&) { return std::string("\0\1\0\0\0\x0c\0\x80", 8) + std::string(500, 'x'); },
     "no objects found"},
};

} // namespace

TEST(Belge, BozukEksikVeBosDosyalarMuPdfMesajiylaHataVerirVeBaglamSaglamKalir)
{
    GeciciKlasor k;
    pdf_yaz(k / "saglam.pdf", 3);
    for (const BozukDosya& b : bozuklar) {
        SCOPED_TRACE(b.ad);
        dosya_yaz(k / b.ad, b.icerik(k / "saglam.pdf"));
        try {
            // Opening and counting are both inside the try, so the error may come from either
            // step.
            Belge::ac(k / b.ad).sayfa_sayisi();
            FAIL() << "no exception";
        } catch (const PdfHatasi& e) {
            EXPECT_NE(std::string(e.what()).find(b.mesaj_parcasi), std::string::npos) << e.what();
        }
        // The next call on the same thread works.
        EXPECT_EQ(Belge::ac(k / "saglam.pdf").sayfa_sayisi(), 3);
    }
    try {
        Belge::ac(k / "yok.pdf");
        FAIL() << "no exception";
    } catch (const PdfHatasi& e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    // A truncated file is repaired by MuPDF and still opens.
    dosya_yaz(k / "yarim.pdf", yarisi(k / "saglam.pdf"));
    Belge yarim = Belge::ac(k / "yarim.pdf");
    // How many pages a repair recovers is not fixed, so the count only has to be readable without
    // an exception.
    EXPECT_GE(yarim.sayfa_sayisi(), 0);
}

TEST(Belge, BinlerceHatadanSonraBaglamCalisir)
{
    GeciciKlasor k;
    dosya_yaz(k / "metin.pdf", "PDF degil");
    // MuPDF's context keeps a limited stack for error handling. If a failed open did not unwind
    // it, a thousand failures in a row would use it up and the last open would fail.
    for (int i = 0; i < 1000; ++i)
        EXPECT_THROW(Belge::ac(k / "metin.pdf"), PdfHatasi);
    pdf_yaz(k / "saglam.pdf", 1);
    EXPECT_EQ(Belge::ac(k / "saglam.pdf").sayfa_sayisi(), 1);
}

TEST(Belge, KullaniciSifresiIsteyenBelgeSayfalariOkunmadanKilitliDoner)
{
    GeciciKlasor k;
    pdf_yaz(k / "acik.pdf", 2);
    sifreli_kopya(k / "acik.pdf", k / "kilitli.pdf", "gizli");
    sifreli_kopya(k / "acik.pdf", k / "sahipli.pdf", ""); // owner password only

    // Opening a locked file succeeds; counting, drawing and copying its pages are what throw until
    // a password is accepted.
    Belge kilitli = Belge::ac(k / "kilitli.pdf");
    EXPECT_TRUE(kilitli.kilitli());
    EXPECT_THROW(kilitli.sayfa_sayisi(), PdfHatasi);
    EXPECT_THROW(sayfa_ciz(kilitli, 0, 0.2f), PdfHatasi);
    Belge hedef = Belge::yeni();
    EXPECT_THROW(sayfalari_kopyala(hedef, kilitli), PdfHatasi);
    // A wrong password is an ordinary false, not an exception, and a further attempt on the same
    // object can still succeed.
    EXPECT_FALSE(kilitli.sifre_dene("yanlis"));
    EXPECT_TRUE(kilitli.sifre_dene("gizli"));
    EXPECT_EQ(kilitli.sayfa_sayisi(), 2);

    Belge sahipli = Belge::ac(k / "sahipli.pdf");
    EXPECT_FALSE(sahipli.kilitli());
    EXPECT_EQ(sahipli.sayfa_sayisi(), 2);
}

TEST(Belge, SinirDondurmeyiIcerirVeDondurmeKayittanSonraKalir)
{
    GeciciKlasor k;
    // Width, height, text and rotation of each page. Turned by 90, the 595 × 842 page measures 842
    // across; turned by 270, the 300 × 200 page measures 300 in height.
    pdf_yaz(k / "d.pdf", {{595, 842, "A", 0}, {595, 842, "B", 90}, {300, 200, "C", 270}});
    Belge b = Belge::ac(k / "d.pdf");
    const Dikdortgen r0 = b.sinir(0), r1 = b.sinir(1), r2 = b.sinir(2);
    EXPECT_FLOAT_EQ(r0.x1 - r0.x0, 595);
    EXPECT_FLOAT_EQ(r1.x1 - r1.x0, 842);
    EXPECT_FLOAT_EQ(r2.y1 - r2.y0, 300);
    EXPECT_EQ(b.dondurme(0), 0);
    EXPECT_EQ(b.dondurme(1), 90);
    EXPECT_EQ(b.dondurme(2), 270);

    // A negative angle is brought into the range from 0: -90 + 360 gives the 270 read back after
    // saving.
    b.dondurme_yaz(0, -90);
    kaydet(b, k / "d2.pdf");
    Belge b2 = Belge::ac(k / "d2.pdf");
    EXPECT_EQ(b2.dondurme(0), 270);

    const RgbGoruntu g = sayfa_ciz(b2, 1, 0.5f);
    EXPECT_GT(g.en, g.boy); // rotated A4 is landscape
    // Three bytes for each pixel, with no padding at the row ends.
    EXPECT_EQ(g.veri.size(), static_cast<size_t>(g.en) * g.boy * 3);
    // Page 0 now lies on its side as well. The result has exactly the requested pixels, 2480 ×
    // 1754, not a size derived from a zoom.
    const RgbGoruntu tam = sayfa_ciz_boyut(b2, 0, 2480, 3508 / 2);
    EXPECT_EQ(tam.en, 2480);
    EXPECT_EQ(tam.boy, 1754);
}

TEST(Belge, SayfaKopyalamaSiraVeDondurmeyiKorur)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 3, "Alfa");
    pdf_yaz(k / "b.pdf", {{400, 400, "Beta 1", 180}, {400, 400, "Beta 2", 0}});
    Belge a = Belge::ac(k / "a.pdf"), b = Belge::ac(k / "b.pdf");
    Belge hedef = Belge::yeni();
    SayfaKopyalayici kopyalayici(hedef);
    kopyalayici.sayfa_kopyala(b, "b", 0);
    // Page numbers start at 0 and the end is left out: 1 to 3 copies pages 1 and 2, whose texts
    // are "Alfa 2" and "Alfa 3".
    kopyalayici.belge_kopyala(a, {}, 1, 3);
    kopyalayici.sayfa_kopyala(a, "a", 0);
    kopyalayici.sayfa_kopyala(b, "b", 0); // the same page twice
    // Closes the copying after the last page and before the target is saved.
    kopyalayici.bitir();
    kaydet(hedef, k / "birlesik.pdf", KayitAyari::sikistirilmis(4));

    EXPECT_EQ(Belge::ac(k / "birlesik.pdf").sayfa_sayisi(), 5);
    const char* beklenen[] = {"Beta 1", "Alfa 2", "Alfa 3", "Alfa 1", "Beta 1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sayfa_metni(k / "birlesik.pdf", i), beklenen[i]) << i;
    EXPECT_EQ(Belge::ac(k / "birlesik.pdf").dondurme(0), 180);
}

TEST(Belge, BasarisizKayitHedeftekiDosyayaDokunmazVeArtikBirakmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "iyi.pdf", 2);
    const std::string once = dosya_oku(k / "iyi.pdf");
    Belge b = Belge::ac(k / "iyi.pdf");
    // A folder standing where the file should go: the final move fails.
    fs::create_directory(k / "klasor.pdf");
    // The folder is not empty, so the move cannot simply put the file in its place.
    fs::create_directory(k / "klasor.pdf" / "dolu");
    // Any exception type will do for the failed move, while the missing parent folder in the next
    // check has to give PdfHatasi.
    EXPECT_ANY_THROW(kaydet(b, k / "klasor.pdf"));
    EXPECT_THROW(kaydet(b, k / "olmayan" / "x.pdf"), PdfHatasi);
    // Saving over the source it was read from replaces it whole.
    kaydet(b, k / "iyi.pdf", KayitAyari::sikistirilmis(3));
    EXPECT_EQ(Belge::ac(k / "iyi.pdf").sayfa_sayisi(), 2);
    // Counts the direct entries only; the folder inside klasor.pdf is not included.
    size_t dosya_sayisi = 0;
    for (const auto& g : fs::directory_iterator(k.yol())) {
        (void)g;
        ++dosya_sayisi;
    }
    EXPECT_EQ(dosya_sayisi, 2u); // iyi.pdf and klasor.pdf: no temporary left behind
    (void)once;
}

TEST(Belge, BosBelgeKaydedilipAcilir)
{
    GeciciKlasor k;
    Belge b = Belge::yeni();
    // A document without pages is a valid thing to save, and reads back with a count of 0.
    kaydet(b, k / "bos.pdf");
    EXPECT_EQ(Belge::ac(k / "bos.pdf").sayfa_sayisi(), 0);
}
