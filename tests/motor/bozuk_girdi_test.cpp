// Every subcommand over damaged inputs, as whole processes: none may report a
// success, each answers with a Turkish sentence that names the user's file, and
// no input changes by a byte (nor does anything else in its folder).

#include "bozuk_pdf.hpp"
#include "calistir.hpp"
#include "fikstur.hpp"

#include "donusturucu/vips.hpp"
#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <functional>

#include <vips/vips8>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

std::string ilk_satir(const std::string& metin)
{
    return metin.substr(0, metin.find('\n'));
}

// A PNG of noise cut at two thirds: the decoder meets the end of the data.
void kesik_png(const fs::path& hedef)
{
    vips_hazirla();
    const vips::VImage gurultu =
        vips::VImage::gaussnoise(200, 300, vips::VImage::option()->set("mean", 128)->set("sigma", 60))
            .cast(VIPS_FORMAT_UCHAR);
    void* veri = nullptr;
    size_t boy = 0;
    gurultu.write_to_buffer(".png", &veri, &boy);
    const std::string png(static_cast<const char*>(veri), boy);
    g_free(veri);
    dosya_yaz(hedef, png.substr(0, png.size() * 2 / 3));
}

// One damaged input. `donusum` is what the conversion front door says of it
// (donustur, birlestir); `motor` what the compression engine says, which takes
// PDFs only and answers with the front door's validation (its full stop goes
// after the file name there).
struct Girdi {
    std::string ad;
    std::function<void(const fs::path&)> yaz;
    std::string donusum;
    std::string motor;
};

std::string noktasiz(std::string s)
{
    if (s.ends_with('.'))
        s.pop_back();
    return s;
}

std::vector<Girdi> girdiler()
{
    std::vector<Girdi> g;
    const std::vector<std::string> istenenler = {"yarim.pdf", "bos.pdf", "sayfasiz.pdf", "dongu.pdf", "metin.pdf"};
    for (const BozukPdf& b : bozuk_pdfler())
        if (std::find(istenenler.begin(), istenenler.end(), b.ad) != istenenler.end())
            g.push_back({b.ad, b.yaz, b.ozet, noktasiz(b.ozet)});
    g.push_back({"kesik.png", kesik_png, "Resim okunamadı (dosya bozuk olabilir).",
                 "PDF açılamadı (dosya bozuk olabilir): "});
    return g;
}

// A subcommand's argument list for a source in a folder; `ham` is the source's
// path, `k` the folder (targets go there too).
struct Komut {
    const char* ad;
    bool donusum; // goes through the conversion front door
    std::function<std::vector<std::string>(const std::string& ham, const fs::path& k)> argumanlar;
};

const std::vector<Komut> komutlar = {
    {"donustur", true, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"donustur", s, utf8(k / "cikti.pdf")}; }},
    // The damaged file after a good one: nothing is written at all.
    {"birlestir", true,
     [](const std::string& s, const fs::path& k) {
         return std::vector<std::string>{"birlestir", utf8(k / "cikti.pdf"), utf8(k / "saglam.pdf"), s};
     }},
    {"sikistir maks", false, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"sikistir", "maks", s, utf8(k / "cikti.pdf")}; }},
    {"sikistir dengeli", false, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"sikistir", "dengeli", s, utf8(k / "cikti.pdf")}; }},
    {"sikistir metin", false, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"sikistir", "metin", s, utf8(k / "cikti.pdf")}; }},
    {"sikistir guclu", false, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"sikistir", "guclu", s, utf8(k / "cikti.pdf")}; }},
    {"sigdir", false, [](const std::string& s, const fs::path& k) { return std::vector<std::string>{"sigdir", s, utf8(k / "cikti.pdf"), "1"}; }},
    {"parcala", false, [](const std::string& s, const fs::path&) { return std::vector<std::string>{"parcala", s, "0,01"}; }},
    {"sayfalar", false,
     [](const std::string& s, const fs::path& k) {
         return std::vector<std::string>{"sayfalar", utf8(k / "cikti.pdf"), utf8(k / "saglam.pdf"), s};
     }},
    {"sayfalar --tek-tek", false,
     [](const std::string& s, const fs::path& k) {
         return std::vector<std::string>{"sayfalar", "--tek-tek", utf8(k), "R", utf8(k / "saglam.pdf"), s};
     }},
};

} // namespace

TEST(BozukGirdi, HicbirKomutBasariDemezDosyayiAdlandirirVeGirdiyeDokunmaz)
{
    for (const Girdi& g : girdiler()) {
        GeciciKlasor k;
        pdf_yaz(k / "saglam.pdf", 2);
        g.yaz(k / g.ad);
        const auto once = klasordeki_dosyalar(k.yol());
        for (const Komut& komut : komutlar) {
            SCOPED_TRACE(g.ad + " / " + komut.ad);
            const SurecCiktisi c = motor_calistir(komut.argumanlar(utf8(k / g.ad), k.yol()));
            EXPECT_EQ(c.cikis_kodu, 1) << c.cikti << c.hata_ciktisi;
            // One Turkish sentence that names the file; the library's own words
            // follow only after it, or in the lines of causes.
            const std::string satir = ilk_satir(c.hata_ciktisi);
            EXPECT_NE(satir.find(g.ad), std::string::npos) << satir;
            EXPECT_NE(satir.find(komut.donusum ? g.donusum : g.motor), std::string::npos) << satir;
            EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
        }
    }
}

// Sizes are finite decimals of at least 0.01 MB, with a point or a comma.
TEST(BozukGirdi, AnlamsizBoyutlarReddedilir)
{
    GeciciKlasor k;
    pdf_yaz(k / "tek.pdf", 1);
    const std::string kaynak = utf8(k / "tek.pdf");
    const auto once = klasordeki_dosyalar(k.yol());
    for (const std::string boyut : {"0x1p-30", "1e-300", "1e2", "inf", "nan", "-1", "0", "0,009", "", "1.5.0"}) {
        for (const std::vector<std::string>& argumanlar :
             {std::vector<std::string>{"sigdir", kaynak, utf8(k / "h.pdf"), boyut},
              std::vector<std::string>{"parcala", kaynak, boyut}}) {
            SCOPED_TRACE(argumanlar[0] + " " + boyut);
            const SurecCiktisi c = motor_calistir(argumanlar);
            EXPECT_EQ(c.cikis_kodu, 2);
            EXPECT_EQ(c.hata_ciktisi.rfind("Geçersiz boyut: " + boyut + " (en az 0.01 MB", 0), 0u) << c.hata_ciktisi;
        }
    }
    EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
    for (const std::string boyut : {"0,01", "0.01", "14", "1,5"}) {
        SCOPED_TRACE(boyut);
        EXPECT_EQ(motor_calistir({"parcala", kaynak, boyut}).cikis_kodu, 0);
        EXPECT_EQ(motor_calistir({"sigdir", kaynak, utf8(k / "h.pdf"), boyut}).cikis_kodu, 0);
    }
}

// Where the target cannot be written, the answer says so in Turkish and names
// the user's target, not a temporary file and not the C library's English.
TEST(BozukGirdi, YazilamayanHedefTurkceAdlandirilir)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2);
    fs::create_directory(k / "klasor.pdf");
    const std::string a = utf8(k / "a.pdf");
    const std::string yok = utf8(k / "yok" / "c.pdf");
    const std::string klasor = utf8(k / "klasor.pdf");
    const struct {
        std::vector<std::string> argumanlar;
        std::string satir;
    } durumlar[] = {
        {{"sigdir", a, yok, "1"}, "Dosya yazılamadı: c.pdf (klasör bulunamadı)."},
        {{"sigdir", a, klasor, "1"}, "Dosya yazılamadı: klasor.pdf (bu adda bir klasör var)."},
        {{"sikistir", "metin", a, yok}, "Dosya yazılamadı: c.pdf (klasör bulunamadı)."},
        {{"sikistir", "maks", a, klasor}, "Dosya yazılamadı: klasor.pdf (bu adda bir klasör var)."},
        {{"birlestir", yok, a}, "Dosya yazılamadı: c.pdf (klasör bulunamadı)."},
        {{"birlestir", klasor, a}, "Dosya yazılamadı: klasor.pdf (bu adda bir klasör var)."},
        {{"donustur", a, yok}, "Dosya yazılamadı: c.pdf (klasör bulunamadı)."},
        {{"donustur", a, klasor}, "Dosya yazılamadı: klasor.pdf (bu adda bir klasör var)."},
        {{"sayfalar", yok, a}, "Dosya yazılamadı: c.pdf (klasör bulunamadı)."},
        {{"sayfalar", klasor, a, "-s", "2"}, "Dosya yazılamadı: klasor.pdf (bu adda bir klasör var)."},
    };
    const auto once = klasordeki_dosyalar(k.yol());
    for (const auto& d : durumlar) {
        SCOPED_TRACE(::testing::PrintToString(d.argumanlar));
        const SurecCiktisi c = motor_calistir(d.argumanlar);
        EXPECT_EQ(c.cikis_kodu, 1);
        EXPECT_EQ(ilk_satir(c.hata_ciktisi), d.satir);
    }
    EXPECT_EQ(klasordeki_dosyalar(k.yol()), once);
}

// A PDF that MuPDF cannot open but qpdf repairs: every subcommand takes it, says
// on standard error that it was opened through the repair, and leaves it as it was.
TEST(BozukGirdi, OnarilabilirPdfHerKomuttaOnarilarakAcilir)
{
    for (const OnarilabilirPdf& o : onarilabilir_pdfler()) {
        for (const Komut& komut : komutlar) {
            SCOPED_TRACE(std::string(o.ad) + " / " + komut.ad);
            GeciciKlasor k;
            pdf_yaz(k / "saglam.pdf", 2);
            o.yaz(k / o.ad);
            const std::string once = dosya_oku(k / o.ad);
            const SurecCiktisi c = motor_calistir(komut.argumanlar(utf8(k / o.ad), k.yol()));
            EXPECT_EQ(c.cikis_kodu, 0) << c.cikti << c.hata_ciktisi;
            EXPECT_NE(c.hata_ciktisi.find(std::string(o.ad) + ": onarılarak açıldı"), std::string::npos) << c.hata_ciktisi;
            EXPECT_EQ(dosya_oku(k / o.ad), once);
        }
    }
}
