// Sources encrypted with an owner password only: they open without a password
// everywhere, so they compress like any other PDF. Written back decrypted, with
// no /Encrypt left behind, whatever the cipher and however the file is laid out.

#include "compress/sikistirma.hpp"
#include "fikstur.hpp"
#include "program_calistir.hpp"
#include "resimli_pdf.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace nurvela;
using namespace nurvela::test;

namespace {

enum class Duzen { duz, nesne_akisli, basta_cop };

struct Durum {
    const char* ad;
    std::vector<std::string> sifre; // qpdf's key length and options after it
    Duzen duzen;
};

const Durum durumlar[] = {
    {"rc4_40", {"40"}, Duzen::duz},
    {"rc4_128", {"128", "--use-aes=n"}, Duzen::duz},
    {"aes_128", {"128", "--use-aes=y"}, Duzen::duz},
    {"aes_256", {"256"}, Duzen::duz},
    {"rc4_128_nesne_akisli", {"128", "--use-aes=n"}, Duzen::nesne_akisli},
    {"aes_256_nesne_akisli", {"256"}, Duzen::nesne_akisli},
    {"rc4_40_basta_cop", {"40"}, Duzen::basta_cop},
    {"aes_256_basta_cop", {"256"}, Duzen::basta_cop},
};

void sahip_sifreli_yaz(const fs::path& kaynak, const fs::path& hedef, const Durum& d)
{
    std::vector<std::string> arg{"qpdf", "--allow-weak-crypto"};
    if (d.duzen == Duzen::nesne_akisli)
        arg.push_back("--object-streams=generate");
    arg.insert(arg.end(), {"--encrypt", "", "sahip"});
    arg.insert(arg.end(), d.sifre.begin(), d.sifre.end());
    arg.insert(arg.end(), {"--", utf8(kaynak), utf8(hedef)});
    const SurecCiktisi c = program_calistir(arg);
    ASSERT_EQ(c.cikis_kodu, 0) << c.hata_ciktisi;
    if (d.duzen == Duzen::basta_cop) // a mail gateway's or a scanner's bytes before the header
        dosya_yaz(hedef, std::string(300, '\x1b') + "\r\nX-Tarayici: 1\r\n" + dosya_oku(hedef));
}

} // namespace

TEST(SifreliKaynak, YalnizcaSahipSifreliPdfMetinKorunarakVeSigdirilarakAyniGorunur)
{
    GeciciKlasor k;
    ResimliPdf p;
    p.sayfa({p.resim(ResimTuru::rgb, 900, 700, 3)}, "Birinci sayfa");
    p.sayfa({p.resim(ResimTuru::jpeg_rgb, 1800, 2400, 4)}, "Ikinci sayfa");
    p.kaydet(k / "duz.pdf");

    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const fs::path kaynak = k / (std::string(d.ad) + ".pdf");
        sahip_sifreli_yaz(k / "duz.pdf", kaynak, d);
        const std::string eski = dosya_oku(kaynak);

        sikistir_metin_koru(kaynak, k / "metin.pdf");
        const SigdirmaSonucu s = hedefe_sigdir(kaynak, k / "sigdir.pdf", 500);
        EXPECT_TRUE(s.sigdi);
        EXPECT_LT(s.sonra, s.once);

        EXPECT_EQ(dosya_oku(kaynak), eski);
        for (const char* cikti : {"metin.pdf", "sigdir.pdf"}) {
            SCOPED_TRACE(cikti);
            EXPECT_EQ(qpdf_sikayetleri(k / cikti), "");
            for (int sayfa = 0; sayfa < 2; ++sayfa)
                EXPECT_LT(ortalama_fark(kaynak, k / cikti, sayfa), 6.0) << "sayfa " << sayfa;
            EXPECT_EQ(sayfa_metni(k / cikti, 1), "Ikinci sayfa");
        }
    }
}
