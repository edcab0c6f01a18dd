// The chain for word-processor documents and presentations: Office (the scripted
// stand-in), then LibreOffice (stand-in programs found along PATH), then the one
// message with every reason.

#include "donusturucu/ofis_zinciri.hpp"

#include "sahte_otomasyon.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace nurvela::test {
namespace {

const std::string MESAJ = "Bu belge PDF'e çevrilemedi";
// When no program could take the document; otherwise the message says why the one that ran gave nothing.
const std::string GEREKIYOR = ". Word veya LibreOffice gerekiyor; dilerseniz belgeyi kendiniz "
                              "açıp 'PDF olarak kaydet' ile çevirip öyle ekleyebilirsiniz.  (";
const std::string ACAMADI = ": LibreOffice belgeyi açamadı; dosya bozuk ya da desteklenmeyen bir biçimde olabilir.  (";
const std::string OFIS = "Office ile dönüştürülüyor…";
const std::string LIBRE = "LibreOffice ile dönüştürülüyor…";

class OfisZinciriTest : public ::testing::Test {
protected:
    // `libre`: the body of the soffice stand-in, or none for no LibreOffice on PATH.
    std::unique_ptr<OfisZinciri> zincir_kur(const char* libre, bool ofis_dene = true)
    {
        if (libre)
            program_yaz(k / "libre/soffice", libre);
        path_.reset(); // the old value comes back first
        program_files_.reset();
        path_ = std::make_unique<OrtamDegiskeni>("PATH", (k / "libre").string());
        program_files_ = std::make_unique<OrtamDegiskeni>("ProgramFiles", (k / "yok").string());
        OfisAyari ayar;
        ayar.ofis_dene = ofis_dene;
        ayar.otomasyon = sahte_yapici(senaryo);
        ayar.ofis_zaman_asimi = 300ms;
        return std::make_unique<OfisZinciri>(k / "gecici", [this](const std::string& m) { durumlar.push_back(m); },
                                             ayar);
    }

    // The chain's outcome for one document: "" on success, else the message after its first words.
    std::string donustur(OfisZinciri& z, const std::string& ad, const fs::path& hedef)
    {
        dosya_yaz(k / ad, "belge");
        try {
            z.ofis_pdf(k / ad, hedef, ad.ends_with(".pptx") ? DosyaTuru::sunum : DosyaTuru::word);
            return "";
        } catch (const DonusumHatasi& h) {
            const std::string m = h.what();
            if (!m.starts_with(MESAJ) || !m.ends_with(")"))
                return "unexpected message: " + m;
            return m.substr(MESAJ.size());
        }
    }

    GeciciKlasor k;
    std::shared_ptr<Senaryo> senaryo = std::make_shared<Senaryo>();
    std::vector<std::string> durumlar;

private:
    std::unique_ptr<OrtamDegiskeni> path_, program_files_;
};

TEST_F(OfisZinciriTest, YollarVeNedenler)
{
    const std::string uzun = std::string(100, 'u') + "\nson";
    const struct {
        const char* ad;
        std::vector<Adim> ofis;
        bool ofis_dene;
        const char* libre;
        std::string nedenler; // "" when a PDF is expected
        std::vector<std::string> durumlar;
        std::string icerik; // of the PDF when one is expected
    } durumlar_[] = {
        {"ofis_basarir", {}, true, PDF_BIRAKAN, "", {OFIS}, "%PDF-1.4 sahte\n"},
        {"sunum_ofisle", {}, true, nullptr, "", {OFIS}, "%PDF-1.4 sahte\n"},
        {"ofis_hata_libre_basarir", {{Adim::hata, "Belge açılamadı.", {}}}, true, PDF_BIRAKAN, "", {OFIS, LIBRE},
         "%PDF-1.4 sahte"},
        {"ofis_bos_libre_yok", {{Adim::bos_dosya, "", {}}}, true, nullptr,
         GEREKIYOR + "Office çıktı üretmedi · LibreOffice kurulu değil)", {OFIS}, ""},
        {"ofis_hata_libre_sessiz", {{Adim::hata, "Belge açılamadı.", {}}}, true, "exit 0",
         ACAMADI + "Office: Belge açılamadı. · LibreOffice: çıktı bulunamadı)", {OFIS, LIBRE}, ""},
        {"uzun_hata_kisalir", {{Adim::hata, uzun, {}}}, true, nullptr,
         GEREKIYOR + "Office: " + std::string(90, 'u') + " · LibreOffice kurulu değil)", {OFIS}, ""},
        {"ofissiz_sistem_libre_bos", {}, false, "ad=$(basename \"$9\"); : > \"$8/${ad%.*}.pdf\"",
         ": LibreOffice boş bir çıktı üretti.  (LibreOffice çıktı üretmedi)", {LIBRE}, ""},
        {"ofissiz_sistem_libre_yok", {}, false, nullptr, GEREKIYOR + "LibreOffice kurulu değil)", {}, ""},
    };
    for (const auto& d : durumlar_) {
        SCOPED_TRACE(d.ad);
        fs::remove_all(k / "libre");
        for (const Adim& a : d.ofis)
            senaryo->ekle(a);
        durumlar.clear();
        auto z = zincir_kur(d.libre, d.ofis_dene);
        const fs::path hedef = k / "gecici" / (std::string("tmp_0_") + d.ad + ".pdf");
        fs::create_directories(hedef.parent_path());
        const std::string ad = std::string(d.ad) + (std::string(d.ad).starts_with("sunum") ? ".pptx" : ".docx");

        EXPECT_EQ(donustur(*z, ad, hedef), d.nedenler);
        EXPECT_EQ(durumlar, d.durumlar);
        if (d.nedenler.empty()) {
            EXPECT_EQ(dosya_oku(hedef), d.icerik);
        }
        // Office's own export name never stays behind in its place.
        EXPECT_FALSE(fs::exists(hedef.parent_path() / (hedef.stem().string() + ".ofis.pdf")));
    }
}

TEST_F(OfisZinciriTest, OfisTakilinca_BirKezBeklenir_SonrakilerDogrudanLibreOfficee)
{
    // Word hangs on a dialog and LibreOffice is not installed.
    senaryo->ekle({Adim::bekle, "", 1500ms});
    auto z = zincir_kur(nullptr);
    const fs::path ilk = k / "gecici/tmp_1_ilk.pdf";
    fs::create_directories(ilk.parent_path());

    EXPECT_EQ(donustur(*z, "ilk.docx", ilk),
              GEREKIYOR + "Office: Office yanıt vermedi (90 sn). Dosya parola korumalı veya onay penceresi açmış olabilir. · "
                          "LibreOffice kurulu değil)");
    durumlar.clear();
    EXPECT_EQ(donustur(*z, "ikinci.docx", k / "gecici/tmp_2_ikinci.pdf"), GEREKIYOR + "LibreOffice kurulu değil)");
    EXPECT_TRUE(durumlar.empty()) << "Office was tried again";

    // When Word comes back it finishes its export, but never into the target.
    ASSERT_TRUE(bekle_ki([&] { return senaryo->biten_isler().size() == 1; }));
    ASSERT_TRUE(bekle_ki([&] { return senaryo->biten_otomasyon() == 1; }));
    EXPECT_FALSE(fs::exists(ilk));
}

} // namespace
} // namespace nurvela::test
