// End to end with the real LibreOffice: every word-processor and presentation kind,
// made at test time from flat XML and RTF written here, converts to a PDF with the
// right pages; a damaged document fails with LibreOffice's own words; the source is
// never written to. Conversions run two at a time, each in its own work folder and
// profile, as they do when two modes load documents together. One process for the
// whole file: the fixtures are made once.

#include "donusturucu/ofis/libre_donustur.hpp"
#include "donusturucu/ofis/libreoffice_bul.hpp"
#include "donusturucu/ofis/surec.hpp"
#include "pdf/belge.hpp"

#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace nurvela::test {
namespace {

const char* const METIN_BELGESI = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
 <style:style style:name="Yeni" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
</office:automatic-styles>
<office:body><office:text>
 <text:p>Birinci sayfa: şğıİ çöü</text:p>
 <text:p text:style-name="Yeni">İkinci sayfa</text:p>
 <text:p text:style-name="Yeni">Üçüncü sayfa</text:p>
</office:text></office:body></office:document>
)";

const char* const SUNUM = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:body><office:presentation>
 <draw:page draw:name="s1"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm">
  <draw:text-box><text:p>Birinci slayt</text:p></draw:text-box></draw:frame></draw:page>
 <draw:page draw:name="s2"><draw:frame svg:x="2cm" svg:y="2cm" svg:width="20cm" svg:height="3cm">
  <draw:text-box><text:p>İkinci slayt</text:p></draw:text-box></draw:frame></draw:page>
</office:presentation></office:body></office:document>
)";

const char* const RTF = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs24 "
                        "Birinci sayfa\\par\\page Ikinci sayfa\\par}";

// Runs `is` for every index, two at a time.
template <class F>
void ikiser_ikiser(std::size_t n, F is)
{
    std::atomic<std::size_t> sonraki{0};
    auto isci = [&] {
        for (std::size_t i; (i = sonraki++) < n;)
            is(i);
    };
    std::thread ikinci(isci);
    isci();
    ikinci.join();
}

struct Dosya {
    std::string icerik;
    fs::file_time_type zaman;
};

Dosya dosya_durumu(const fs::path& yol)
{
    return {dosya_oku(yol), fs::last_write_time(yol)};
}

class LibreOfficeUctanUca : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        klasor = new GeciciKlasor;
        soffice = LibreOfficeArayici().bul();
        if (!soffice)
            return;
        const fs::path kaynaklar = klasor->yol() / "kaynaklar";
        fs::create_directories(kaynaklar);
        dosya_yaz(kaynaklar / "rapor.fodt", METIN_BELGESI);
        dosya_yaz(kaynaklar / "sunum.fodp", SUNUM);
        dosya_yaz(kaynaklar / "rapor.rtf", RTF);

        // The fixtures themselves, by LibreOffice: one profile per thread, reused
        // for that thread's runs one after another.
        const std::vector<std::pair<std::string, std::vector<std::string>>> isler = {
            {"rapor.fodt", {"docx", "doc", "odt"}},
            {"sunum.fodp", {"pptx", "ppt", "odp"}},
        };
        ikiser_ikiser(isler.size(), [&](std::size_t i) {
            const fs::path profil = klasor->yol() / ("profil" + std::to_string(i));
            for (const std::string& bicim : isler[i].second)
                surec_calistir({soffice->string(), "--headless", "--norestore",
                                "-env:UserInstallation=" + profil_adresi(profil), "--convert-to", bicim, "--outdir",
                                kaynaklar.string(), (kaynaklar / isler[i].first).string()},
                               std::chrono::seconds(180));
        });
        fs::rename(kaynaklar / "rapor.odt", kaynaklar / "Rapor.son.odt");
        // Cut in the middle of its zip directory.
        const std::string docx = dosya_oku(kaynaklar / "rapor.docx");
        dosya_yaz(kaynaklar / "bozuk.docx", docx.substr(0, docx.size() / 2));
    }

    static void TearDownTestSuite()
    {
        delete klasor;
        klasor = nullptr;
    }

    void SetUp() override
    {
        if (!soffice)
            GTEST_SKIP() << "LibreOffice is not installed (scripts/install-deps installs it)";
    }

    static fs::path kaynak(const std::string& ad) { return klasor->yol() / "kaynaklar" / ad; }

    static inline GeciciKlasor* klasor = nullptr;
    static inline std::optional<fs::path> soffice;
};

TEST_F(LibreOfficeUctanUca, HerTur_DogruSayfaSayisi_IkiserAyniAnda_KaynakDegismez)
{
    const struct {
        std::string ad;
        int sayfa; // 0: must fail
    } durumlar[] = {
        {"rapor.docx", 3}, {"rapor.doc", 3},  {"Rapor.son.odt", 3}, {"rapor.rtf", 2},
        {"sunum.pptx", 2}, {"sunum.ppt", 2},  {"sunum.odp", 2},     {"bozuk.docx", 0},
    };
    // A temporary folder with a space and Turkish letters in its path, as under
    // many Windows user names.
    const fs::path gecici = klasor->yol() / "Geçici Klasör";
    fs::create_directories(gecici);

    std::mutex m;
    std::vector<std::string> sonuclar(std::size(durumlar));
    ikiser_ikiser(std::size(durumlar), [&](std::size_t i) {
        const auto& d = durumlar[i];
        const fs::path k = kaynak(d.ad);
        const Dosya once = dosya_durumu(k);
        const fs::path hedef = gecici / ("tmp_" + std::to_string(i) + ".pdf");
        std::string sonuc;
        try {
            libre_donustur(*soffice, k, hedef, gecici);
            const pdf::Belge belge = pdf::Belge::ac(hedef);
            sonuc = std::to_string(belge.sayfa_sayisi()) + " sayfa";
            if (sayfa_metni(hedef, 0).find("Birinci") == std::string::npos)
                sonuc += ", first page without its text";
        } catch (const LibreHatasi& h) {
            sonuc = std::string("LibreHatasi: ") + h.what();
        } catch (const std::exception& h) {
            sonuc = std::string("other failure: ") + h.what();
        }
        const Dosya sonra = dosya_durumu(k);
        if (sonra.icerik != once.icerik || sonra.zaman != once.zaman)
            sonuc += ", SOURCE CHANGED";
        std::lock_guard kilit(m);
        sonuclar[i] = sonuc;
    });

    for (std::size_t i = 0; i < std::size(durumlar); ++i) {
        const auto& d = durumlar[i];
        if (d.sayfa > 0) {
            EXPECT_EQ(sonuclar[i], std::to_string(d.sayfa) + " sayfa") << d.ad;
        } else {
            // LibreOffice's own error output, or nothing at all.
            EXPECT_TRUE(sonuclar[i] == "LibreHatasi: çıktı bulunamadı" ||
                        sonuclar[i].find("could not be loaded") != std::string::npos)
                << d.ad << ": " << sonuclar[i];
        }
    }

    // Every run had a work folder of its own.
    int lo_klasorleri = 0;
    for (const auto& girdi : fs::directory_iterator(gecici))
        lo_klasorleri += girdi.is_directory() && girdi.path().filename().string().rfind("lo_", 0) == 0;
    EXPECT_EQ(lo_klasorleri, static_cast<int>(std::size(durumlar)));
}

} // namespace
} // namespace nurvela::test
