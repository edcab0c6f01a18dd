// nurvela-motor as a user scripts it: exit status and the whole output.

#include "calistir.hpp"
#include "fikstur.hpp"

#include "pdf/belge.hpp"
#include "ortak/dosya.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

TEST(Motor, KullanimVeBilinmeyenKomut)
{
    const MotorCiktisi bos = motor_calistir({});
    EXPECT_EQ(bos.durum, 2);
    EXPECT_NE(bos.hata.find("Kullanım: nurvela-motor KOMUT"), std::string::npos);

    const MotorCiktisi bilinmeyen = motor_calistir({"uc"});
    EXPECT_EQ(bilinmeyen.durum, 2);
    EXPECT_EQ(bilinmeyen.hata.rfind("Bilinmeyen komut: uc\n", 0), 0u);

    const MotorCiktisi eksik = motor_calistir({"birlestir", "tek.pdf"});
    EXPECT_EQ(eksik.durum, 2);
    EXPECT_EQ(eksik.hata.rfind("birlestir: hedef ve en az bir kaynak gerekli\n", 0), 0u);
}

TEST(Motor, BirlestirPdfVeMetniSirayla)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 2, "Alfa");
    dosya_yaz(k / "not.txt", "Gamma\n");
    const MotorCiktisi c = motor_calistir({"birlestir", utf8(k / "c.pdf"), utf8(k / "not.txt"), utf8(k / "a.pdf")});
    EXPECT_EQ(c.durum, 0) << c.hata;
    EXPECT_EQ(c.cikti, "3\n");
    EXPECT_EQ(sayfa_metni(k / "c.pdf", 0), "Gamma");
    EXPECT_EQ(sayfa_metni(k / "c.pdf", 2), "Alfa 2");
}

TEST(Motor, CevrilemeyenKaynakHicbirSeyYazdirmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "a.pdf", 1);
    dosya_yaz(k / "bozuk.pdf", "PDF degil");
    const MotorCiktisi c = motor_calistir({"birlestir", utf8(k / "c.pdf"), utf8(k / "a.pdf"), utf8(k / "bozuk.pdf")});
    EXPECT_EQ(c.durum, 1);
    EXPECT_EQ(c.hata.rfind("bozuk.pdf: PDF açılamadı (dosya bozuk olabilir): ", 0), 0u) << c.hata;
    EXPECT_EQ(std::count(c.hata.begin(), c.hata.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(k / "c.pdf"));
}
