// Text pages: what their content streams say, under a locale with a decimal comma too.

#include "fikstur.hpp"

#include "pdf/kayit.hpp"
#include "pdf/metin_sayfasi.hpp"
#include "pdf/tutamak.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <optional>
#include <regex>

namespace fs = std::filesystem;
using namespace nurvela::pdf;
using namespace nurvela::test;

namespace {

// Returns the decoded bytes of the page's content stream. It expects /Contents to be one stream,
// since an array of streams is not something pdf_load_stream can load.
std::string icerik_akisi(const Belge& b, int sayfa)
{
    TamponTutamak t(mu([&](fz_context* c) {
        pdf_obj* s = pdf_lookup_page_obj(c, b.pdf(), sayfa);
        return pdf_load_stream(c, pdf_dict_get(c, s, PDF_NAME(Contents)));
    }));
    unsigned char* veri = nullptr;
    // The pointer leads into the buffer that t holds, so the bytes are copied into the string
    // before t lets go of it.
    const std::size_t n = fz_buffer_storage(baglam(), t.get(), &veri);
    return std::string(reinterpret_cast<const char*>(veri), n);
}

// The process locale for one test, put back afterwards.
class YerelAyar {
public:
    // A null name only asks for the current locale. The answer is copied into a string because a
    // later setlocale call may overwrite it.
    explicit YerelAyar(const char* ad) : eski_(std::setlocale(LC_ALL, nullptr))
    {
        // When the locale is not installed, setlocale returns null and changes nothing, so the
        // destructor then just sets the same locale again.
        tutdu_ = std::setlocale(LC_ALL, ad) != nullptr;
    }
    ~YerelAyar() { std::setlocale(LC_ALL, eski_.c_str()); }
    bool tutdu() const { return tutdu_; }

private:
    std::string eski_;
    bool tutdu_ = false;
};

const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

TEST(MetinSayfasi, TurkceYereldeDeSayilarNoktaylaYazilirMetinGeriOkunur)
{
    // Stays in scope for the whole test, so writing, saving and reading back all run under the
    // comma locale.
    const YerelAyar tr("tr_TR.UTF-8");
    if (!tr.tutdu())
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    char ornek[16];
    std::snprintf(ornek, sizeof ornek, "%.1f", 1.5);
    ASSERT_STREQ(ornek, "1,5"); // the locale really writes a comma

    GeciciKlasor k;
    const bool dejavu_var = fs::exists(DEJAVU);
    for (const bool gomulu : {false, true}) {
        SCOPED_TRACE(gomulu ? "embedded" : "Helvetica");
        if (gomulu && !dejavu_var)
            continue;
        Belge b = Belge::yeni();
        MetinFontu font = gomulu ? MetinFontu::gomulu(b, dosya_oku(DEJAVU)) : MetinFontu::helvetica(b);
        EXPECT_GT(font.yukselen(), 0.5);
        EXPECT_LT(font.alcalan(), 0.0);
        EXPECT_GT(font.ilerleme(U'W'), font.ilerleme(U'i'));
        // The numbers test rounding to three decimals and the dropping of trailing zeros: 780.1254
        // becomes 780.125, 11.171875 becomes 11.172, and 10.5 stays 10.5.
        MetinDuzeni d;
        d.x = 50.25;
        d.y = 780.1254;
        d.punto = 10.5;
        d.satir_araligi = 11.171875;
        metin_sayfasi_ekle(b, font, d, {U"Birinci satır", U"", U"Üçüncü"});

        const std::string icerik = icerik_akisi(b, 0);
        EXPECT_THAT(icerik, ::testing::HasSubstr(" 10.5 Tf 11.172 TL 50.25 780.125 Td\n"));
        EXPECT_FALSE(std::regex_search(icerik, std::regex("[0-9],[0-9]"))) << icerik;

        const fs::path yol = k / (gomulu ? "gomulu.pdf" : "helv.pdf");
        kaydet(b, yol);
        const std::string metin = sayfa_metni(yol, 0);
        // The Helvetica page gives the dotless ı back as a question mark, while ü survives in both
        // fonts.
        EXPECT_THAT(metin, ::testing::HasSubstr(gomulu ? "Birinci satır" : "Birinci sat?r"));
        EXPECT_THAT(metin, ::testing::HasSubstr("Üçüncü"));
    }
}
