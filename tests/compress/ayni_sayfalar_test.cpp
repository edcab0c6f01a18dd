// Duplicate removal on save merges equal streams and objects, never two pages:
// two pages with the same contents stay two page objects, whether or not their
// dictionaries say /Type /Page (MuPDF reads pages without it).

#include "bozuk_pdf.hpp"
#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "pdf/tutamak.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <set>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Three pages: the first draws image 6, the other two are one dictionary written
// twice, drawing image 7, a copy of image 6. All three share one content stream.
void ayni_sayfali_yaz(const fs::path& hedef, bool tipli)
{
    const std::string tip = tipli ? "/Type/Page" : "";
    const std::string icerik = "q 200 0 0 200 100 300 cm /Im Do Q BT /F1 24 Tf 100 700 Td (Ayni) Tj ET";
    std::string resim(32 * 32, '\0');
    for (std::size_t i = 0; i < resim.size(); ++i)
        resim[i] = static_cast<char>((i * 7) % 251);
    const std::string resim_akisi = "<</Type/XObject/Subtype/Image/Width 32/Height 32/ColorSpace/DeviceGray"
                                    "/BitsPerComponent 8/Length 1024>>stream\n" + resim + "\nendstream";
    const std::string kaynaklar = "/Resources<</Font<</F1 9 0 R>>/XObject<</Im ";
    dosya_yaz(hedef, elle_pdf({
        "<</Type/Catalog/Pages 2 0 R>>",
        "<</Type/Pages/Count 3/Kids[3 0 R 4 0 R 5 0 R]>>",
        "<<" + tip + "/Parent 2 0 R/MediaBox[0 0 595 842]" + kaynaklar + "6 0 R>>>>/Contents 8 0 R>>",
        "<<" + tip + "/Parent 2 0 R/MediaBox[0 0 595 842]" + kaynaklar + "7 0 R>>>>/Contents 8 0 R>>",
        "<<" + tip + "/Parent 2 0 R/MediaBox[0 0 595 842]" + kaynaklar + "7 0 R>>>>/Contents 8 0 R>>",
        resim_akisi,
        resim_akisi,
        "<</Length " + std::to_string(icerik.size()) + ">>stream\n" + icerik + "\nendstream",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
    }));
}

std::set<int> sayfa_nesneleri(const fs::path& pdf)
{
    const pdf::Belge b = pdf::Belge::ac(pdf);
    std::set<int> numaralar;
    for (int i = 0; i < b.sayfa_sayisi(); ++i)
        numaralar.insert(pdf::mu([&](fz_context* c) { return pdf_to_num(c, pdf_lookup_page_obj(c, b.pdf(), i)); }));
    return numaralar;
}

} // namespace

TEST(AyniSayfalar, TekrarSilenKayitSayfalariBirlestirmezAyniResimleriBirlestirir)
{
    GeciciKlasor k;
    for (const bool tipli : {true, false}) {
        SCOPED_TRACE(tipli ? "/Type /Page" : "/Type yok");
        ayni_sayfali_yaz(k / "kaynak.pdf", tipli);
        ASSERT_EQ(sayfa_nesneleri(k / "kaynak.pdf").size(), 3u);

        sikistir_metin_koru(k / "kaynak.pdf", k / "hedef.pdf");

        EXPECT_EQ(qpdf_sikayetleri(k / "hedef.pdf"), "");
        EXPECT_EQ(sayfa_nesneleri(k / "hedef.pdf").size(), 3u);
        // The two copies of the image are still one object.
        EXPECT_EQ(resim_numaralari(k / "hedef.pdf", 0), resim_numaralari(k / "hedef.pdf", 1));
        for (int s = 0; s < 3; ++s) {
            EXPECT_LT(ortalama_fark(k / "kaynak.pdf", k / "hedef.pdf", s), 1.0) << "sayfa " << s;
            EXPECT_EQ(sayfa_metni(k / "hedef.pdf", s), "Ayni");
        }
    }
}
