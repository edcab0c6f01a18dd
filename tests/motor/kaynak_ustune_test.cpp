// Commands that write one file from sources never write it over one of them
// unless asked.

#include "calistir.hpp"
#include "fikstur.hpp"

#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(MotorKaynakUstune, HedefKaynaksaYazilmazIstenirseYazilir)
{
    GeciciKlasor k;
    fs::create_directories(k / "alt");
    pdf_yaz(k / "belge.pdf", 3, "Belge");
    pdf_yaz(k / "b.pdf", 1, "B");
    const std::string belge = dosya_oku(k / "belge.pdf");
    const std::string b = utf8(k / "b.pdf");
    const SurecOrtami klasorde{k.yol(), {}};
    // The target spelled as the source, through a dot, a detour and in full.
    for (const std::string& hedef : {std::string("belge.pdf"), std::string("./belge.pdf"), std::string("alt/../belge.pdf"),
                                    utf8(k / "belge.pdf")}) {
        for (const std::vector<std::string>& komut :
             {std::vector<std::string>{"birlestir", hedef, "belge.pdf", b},
              std::vector<std::string>{"birlestir", hedef, b, "alt/../belge.pdf"},
              std::vector<std::string>{"sayfalar", hedef, "belge.pdf", "-s", "1"},
              std::vector<std::string>{"sayfalar", hedef, b, "./belge.pdf", "-s", "2-3"}}) {
            const SurecCiktisi c = motor_calistir(komut, klasorde);
            EXPECT_EQ(c.cikis_kodu, 1) << komut[0] << " " << hedef;
            EXPECT_EQ(c.hata_ciktisi, "Hedef, kaynak dosyanın kendisi olamaz: belge.pdf\n") << komut[0] << " " << hedef;
            EXPECT_EQ(dosya_oku(k / "belge.pdf"), belge) << komut[0] << " " << hedef;
        }
    }

    // Asked for in so many words, the result takes the source's place.
    SurecCiktisi c = motor_calistir({"sayfalar", "--kaynagin-ustune", "belge.pdf", "belge.pdf", "-s", "3,1"}, klasorde);
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(sayfa_ozetleri(k / "belge.pdf"), (std::vector<std::string>{"Belge 3@0", "Belge 1@0"}));
    c = motor_calistir({"birlestir", "belge.pdf", "belge.pdf", b, "--kaynagin-ustune"}, klasorde);
    EXPECT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    EXPECT_EQ(c.cikti, "3\n");
    EXPECT_EQ(sayfa_ozetleri(k / "belge.pdf"), (std::vector<std::string>{"Belge 3@0", "Belge 1@0", "B 1@0"}));
}
