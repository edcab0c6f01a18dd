// A target that is its own source is refused before anything is read or written,
// however it is spelled: the same path, another spelling of it, a link, or a name
// Windows takes for the same file.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(HedefKaynak, KaynaginKendisiOlanHedefReddedilirKaynakDegismez)
{
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 900, 700, 2)}, "Metin");
    p.kaydet(k / "Şubat.pdf");
    fs::create_directory(k / "alt");
    fs::create_hard_link(k / "Şubat.pdf", k / "alt" / "bag.pdf");
    fs::create_symlink(k / "Şubat.pdf", k / "alt" / "simge.pdf");
    const std::string eski = dosya_oku(k / "Şubat.pdf");

    const fs::path kaynak = k / "Şubat.pdf";
    const fs::path hedefler[] = {
        kaynak,
        k.yol() / "alt" / ".." / "Şubat.pdf",
        k / "alt" / "bag.pdf",
        k / "alt" / "simge.pdf",
        k / "ŞUBAT.PDF", // not on this disk, but one file where the program runs
    };
    using Islem = std::function<void(const fs::path&, const fs::path&)>;
    const std::pair<const char*, Islem> islemler[] = {
        {"sikistir_dosya maks", [](auto& a, auto& b) { sikistir_dosya(a, b, "maks"); }},
        {"sikistir_dosya metin", [](auto& a, auto& b) { sikistir_dosya(a, b, "metin"); }},
        {"sikistir_metin_koru", [](auto& a, auto& b) { sikistir_metin_koru(a, b); }},
        {"sikistir_rasterize", [](auto& a, auto& b) { sikistir_rasterize(a, b); }},
        {"hedefe_sigdir", [](auto& a, auto& b) { hedefe_sigdir(a, b, 0.001); }},
    };
    for (const auto& [ad, islem] : islemler) {
        for (const fs::path& hedef : hedefler) {
            SCOPED_TRACE(std::string(ad) + " -> " + utf8(hedef));
            try {
                islem(kaynak, hedef);
                ADD_FAILURE() << "no exception";
            } catch (const SikistirmaHatasi& e) {
                EXPECT_EQ(std::string(e.what()), "Hedef, kaynak dosyanın kendisi olamaz: Şubat.pdf");
            }
            EXPECT_EQ(dosya_oku(kaynak), eski);
        }
    }
    // Nothing beside the source either (no trial file, no copy).
    EXPECT_FALSE(fs::exists(k / "ŞUBAT.PDF"));
    EXPECT_FALSE(fs::exists(k / "Şubat.pdf.deneme.pdf"));

    // Another file of the same folder is a target like any other.
    EXPECT_NO_THROW(sikistir_dosya(kaynak, k / "Şubat_kucuk.pdf", "metin"));
}
