// nurvela-motor's compression subcommands, run as a user runs them.

#include "ortak/sayi.hpp"
#include "fikstur.hpp"
#include "program_calistir.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

// Standard output and error together, as a user at a terminal sees them.
struct Cikti {
    int durum;
    std::string metin;
};

// Puts the engine's path in front, so callers pass only the subcommand and its arguments. Standard
// error is appended after all of standard output, not interleaved, so a message on standard error
// begins metin only when nothing was printed before it.
Cikti calistir(const std::vector<std::string>& argumanlar)
{
    std::vector<std::string> tam{NURVELA_MOTOR};
    tam.insert(tam.end(), argumanlar.begin(), argumanlar.end());
    const SurecCiktisi c = program_calistir(std::move(tam));
    return {c.cikis_kodu, c.cikti + c.hata_ciktisi};
}

} // namespace

TEST(Motor, SikistirSigdirParcalaMotorunDonduklerleriniYazar)
{
    GeciciKlasor k;
    siki_pdf_yaz(k / "metin.pdf", 3);
    const std::string a = (k / "metin.pdf").string();
    const double mb = fs::file_size(k / "metin.pdf") / 1048576.0;
    const std::string b = sayi_yaz(mb, 6);

    struct Durum {
        std::vector<std::string> argumanlar;
        int durum;
        std::string cikti;
    };
    // Exit code 0 goes with success, 1 with a source that is not found, and 2 with an argument
    // that is refused. The successful rows for sikistir and sigdir expect the source's size twice,
    // so the result has to weigh the same to the sixth decimal.
    const Durum durumlar[] = {
        {{"sikistir", "metin", a, (k / "h1.pdf").string()}, 0, b + " " + b + "\n"},
        {{"sikistir", "dengeli", a, (k / "h5.pdf").string()}, 0, b + " " + b + "\n"},
        {{"sikistir", "hizli", a, (k / "h6.pdf").string()}, 2, "Bilinmeyen mod: hizli (maks, dengeli, metin, guclu)\n\nKullanım:"},
        {{"sigdir", a, (k / "h2.pdf").string(), "80"}, 0, b + " " + b + " sigdi\n"},
        {{"sigdir", a, (k / "h3.pdf").string(), "0,0001"}, 2, "Geçersiz boyut: 0,0001 "},
        {{"parcala", a, "14"}, 0, "Bölünmedi: dosya tek parça kalıyor\n"},
        {{"sikistir", "maks", (k / "yok.pdf").string(), (k / "h4.pdf").string()}, 1, "Dosya bulunamadı veya erişilemiyor (yok.pdf).\n"},
        {{"parcala", a, "sifir"}, 2, "Geçersiz boyut: sifir "},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(::testing::PrintToString(d.argumanlar));
        const Cikti c = calistir(d.argumanlar);
        EXPECT_EQ(c.durum, d.durum);
        // Only the start is compared, since usage text may follow. Output shorter than expected
        // still fails, because substr then returns less.
        EXPECT_EQ(c.metin.substr(0, d.cikti.size()), d.cikti);
    }
    EXPECT_TRUE(fs::exists(k / "metin.pdf"));
    // A refused mode must not leave a target behind.
    EXPECT_FALSE(fs::exists(k / "h6.pdf"));
}

TEST(Motor, SikistirVeSigdirKaynaginUzerineYazmaz)
{
    GeciciKlasor k;
    pdf_yaz(k / "s.pdf", 2);
    const std::string eski = dosya_oku(k / "s.pdf");
    // Both paths lead to one file, but ayni has an extra "/./" in it, so comparing the two as text
    // would not find them equal.
    const std::string s = (k / "s.pdf").string(), ayni = (k.yol() / "." / "s.pdf").string();
    const std::vector<std::string> komutlar[] = {
        {"sikistir", "maks", s, s},
        {"sikistir", "metin", s, ayni},
        {"sigdir", s, ayni, "1"},
    };
    for (const auto& komut : komutlar) {
        SCOPED_TRACE(::testing::PrintToString(komut));
        const Cikti c = calistir(komut);
        EXPECT_EQ(c.durum, 1);
        EXPECT_EQ(c.metin.substr(0, c.metin.find('\n')), "Hedef, kaynak dosyanın kendisi olamaz: s.pdf");
        EXPECT_EQ(dosya_oku(k / "s.pdf"), eski);
    }
}
