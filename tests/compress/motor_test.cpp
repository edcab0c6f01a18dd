// nurvela-motor's compression subcommands, run as a user runs them.

#include "fikstur.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace nurvela::test;

namespace {

struct Cikti {
    int durum;
    std::string metin; // standard output and error together
};

Cikti calistir(const std::string& argumanlar)
{
    const std::string komut = std::string(NURVELA_MOTOR) + " " + argumanlar + " 2>&1";
    FILE* boru = popen(komut.c_str(), "r");
    Cikti c{-1, {}};
    std::array<char, 512> tampon;
    while (std::fgets(tampon.data(), tampon.size(), boru))
        c.metin += tampon.data();
    c.durum = WEXITSTATUS(pclose(boru));
    return c;
}

} // namespace

TEST(Motor, SikistirSigdirParcalaMotorunDonduklerleriniYazar)
{
    GeciciKlasor k;
    pdf_yaz(k / "metin.pdf", 3);
    const std::string a = "'" + (k / "metin.pdf").string() + "'";
    const double mb = fs::file_size(k / "metin.pdf") / 1048576.0;
    char boyut[32];
    std::snprintf(boyut, sizeof boyut, "%.6f", mb);
    const std::string b = boyut;

    struct Durum {
        std::string argumanlar;
        int durum;
        std::string cikti;
    };
    const Durum durumlar[] = {
        {"sikistir metin " + a + " '" + (k / "h1.pdf").string() + "'", 0, b + " " + b + "\n"},
        {"sigdir " + a + " '" + (k / "h2.pdf").string() + "' 80", 0, b + " " + b + " sigdi\n"},
        {"sigdir " + a + " '" + (k / "h3.pdf").string() + "' 0,0001", 0, b + " " + b + " sigmadi\n"},
        {"parcala " + a + " 14", 0, "Bölünmedi: dosya tek parça kalıyor\n"},
        {"sikistir maks '" + (k / "yok.pdf").string() + "' '" + (k / "h4.pdf").string() + "'", 1,
         "PDF açılamadı: yok.pdf\n"},
        {"parcala " + a + " sifir", 2, "Geçersiz boyut: sifir\n"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.argumanlar);
        const Cikti c = calistir(d.argumanlar);
        EXPECT_EQ(c.durum, d.durum);
        EXPECT_EQ(c.metin.substr(0, d.cikti.size()), d.cikti);
    }
    EXPECT_TRUE(fs::exists(k / "metin.pdf"));
}
