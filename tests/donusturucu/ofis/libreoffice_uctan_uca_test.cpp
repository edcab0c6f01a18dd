// End to end with the real LibreOffice, through the converter's front door and
// through the `donusturucu` program: every word-processor and presentation kind,
// made at test time from flat XML and RTF written here, converts to a PDF with the
// right pages; a damaged document fails with LibreOffice's own words; without
// LibreOffice the message says so; the source is never written to. Conversions
// run two at a time, each in its own work folder and profile, as they do when two
// modes load documents together. One process for the whole file: the fixtures are
// made once.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/ofis/libre_donustur.hpp"
#include "donusturucu/ofis/libreoffice_bul.hpp"
#include "ortak/surec.hpp"
#include "pdf/belge.hpp"

#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <map>
#include <regex>
#include <sstream>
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

const std::string MESAJ = "Bu belge PDF'e çevrilemedi. Word veya LibreOffice gerekiyor; dilerseniz belgeyi kendiniz "
                          "açıp 'PDF olarak kaydet' ile çevirip öyle ekleyebilirsiniz.  (";

// What the `donusturucu` program printed, line by line.
std::vector<std::string> program_satirlari(const std::vector<std::string>& argumanlar)
{
    const SurecCiktisi c = surec_calistir(argumanlar, std::chrono::seconds(300));
    std::vector<std::string> s;
    std::istringstream akis(c.cikti);
    for (std::string satir; std::getline(akis, satir);)
        s.push_back(satir);
    return s;
}

TEST_F(LibreOfficeUctanUca, HerTur_DogruSayfaSayisi_IkiserAyniAnda_KaynakDegismez)
{
    // A temporary folder with a space and Turkish letters in its path, as under
    // many Windows user names.
    const fs::path gecici = klasor->yol() / "Geçici Klasör";
    fs::create_directories(gecici);
    std::mutex m;
    std::vector<std::string> durumlar;
    Donusturucu donusturucu(gecici, [&](const std::string& d) {
        std::lock_guard kilit(m);
        durumlar.push_back(d);
    });

    const std::vector<std::pair<std::string, int>> belgeler = {
        {"rapor.docx", 3}, {"rapor.doc", 3}, {"Rapor.son.odt", 3}, {"rapor.rtf", 2},
        {"sunum.pptx", 2}, {"sunum.ppt", 2}, {"sunum.odp", 2},
    };
    std::vector<std::string> kaynaklar;
    for (const auto& b : belgeler)
        kaynaklar.push_back(b.first);
    kaynaklar.push_back("bozuk.docx");
    std::map<std::string, Dosya> once;
    for (const std::string& ad : kaynaklar)
        once[ad] = dosya_durumu(kaynak(ad));

    // Each job gives one line to compare: seven through pdf_yap, one through the program.
    std::vector<std::function<std::string()>> isler;
    for (const auto& [ad, sayfa] : belgeler)
        isler.push_back([&, ad = ad] {
            try {
                const fs::path pdf = donusturucu.pdf_yap(kaynak(ad));
                std::string s = std::to_string(pdf::Belge::ac(pdf).sayfa_sayisi()) + " sayfa";
                if (pdf.parent_path() != gecici)
                    s += ", outside the temporary folder";
                if (sayfa_metni(pdf, 0).find("Birinci") == std::string::npos)
                    s += ", first page without its text";
                return s;
            } catch (const std::exception& h) {
                return std::string("failure: ") + h.what();
            }
        });
    std::vector<std::string> program;
    isler.push_back([&] {
        program = program_satirlari({DONUSTURUCU_PROGRAMI, kaynak("rapor.docx").string(), kaynak("bozuk.docx").string()});
        return std::string();
    });

    std::vector<std::string> sonuclar(isler.size());
    ikiser_ikiser(isler.size(), [&](std::size_t i) { sonuclar[i] = isler[i](); });

    for (std::size_t i = 0; i < belgeler.size(); ++i)
        EXPECT_EQ(sonuclar[i], std::to_string(belgeler[i].second) + " sayfa") << belgeler[i].first;
    EXPECT_EQ(std::count(durumlar.begin(), durumlar.end(), "LibreOffice ile dönüştürülüyor…"), 7);
    EXPECT_EQ(std::count(durumlar.begin(), durumlar.end(), "Office ile dönüştürülüyor…"), 0)
        << "Office is tried only on Windows";

    ASSERT_EQ(program.size(), 4u) << ::testing::PrintToString(program);
    EXPECT_EQ(program[0], "   · LibreOffice ile dönüştürülüyor…");
    EXPECT_TRUE(std::regex_match(program[1], std::regex("✔ rapor\\.docx → 3 sayfa \\([0-9]+ KB\\)"))) << program[1];
    EXPECT_EQ(program[2], "   · LibreOffice ile dönüştürülüyor…");
    // LibreOffice's own words (cut to 90 characters, here after a warning about
    // Java), or "çıktı bulunamadı" when it said nothing.
    const std::string bozuk = "✖ bozuk.docx: " + MESAJ + "LibreOffice: ";
    EXPECT_TRUE(program[3].starts_with(bozuk) && program[3].ends_with(")") &&
                (program[3].find("Error: source file") != std::string::npos ||
                 program[3] == bozuk + "çıktı bulunamadı)"))
        << program[3];

    for (const std::string& ad : kaynaklar) {
        const Dosya sonra = dosya_durumu(kaynak(ad));
        EXPECT_TRUE(sonra.icerik == once[ad].icerik && sonra.zaman == once[ad].zaman) << ad << " was written to";
    }

    // Every run of the converter had a work folder of its own.
    int lo_klasorleri = 0;
    for (const auto& girdi : fs::directory_iterator(gecici))
        lo_klasorleri += girdi.is_directory() && girdi.path().filename().string().starts_with("lo_");
    EXPECT_EQ(lo_klasorleri, static_cast<int>(belgeler.size()));
    donusturucu.kapat();
}

TEST_F(LibreOfficeUctanUca, LibreOfficeYoksa_ProgramSoyler)
{
    const auto satirlar = program_satirlari(
        {"/usr/bin/env", "PATH=/yok", "ProgramFiles=/yok", "ProgramFiles(x86)=/yok", DONUSTURUCU_PROGRAMI,
         kaynak("rapor.docx").string(), kaynak("sunum.pptx").string()});
    EXPECT_EQ(satirlar, (std::vector<std::string>{"✖ rapor.docx: " + MESAJ + "LibreOffice kurulu değil)",
                                                  "✖ sunum.pptx: " + MESAJ + "LibreOffice kurulu değil)"}));
}

} // namespace
} // namespace nurvela::test
