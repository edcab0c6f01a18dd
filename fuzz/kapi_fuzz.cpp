// libFuzzer target for the conversion front door. The first byte of an input
// picks what the rest is: a PDF for the validation (and, for what MuPDF refuses,
// qpdf's repair in its bounded child process and the validation of what it
// gives back), an image for the image converter, a text for the text decoder. A refusal in Turkish is the expected
// answer to garbage; a crash, a hang, a memory error, or a PDF that the
// validation let through and whose pages then cannot be measured is a finding.
//
// With NURVELA_TOHUMLAR=<folder> in the environment, the program writes its
// seed inputs (small PDFs, images and texts made here) into that folder and ends.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/kurulum.hpp"
#include "donusturucu/metin.hpp"
#include "donusturucu/vips.hpp"
#include "ortak/dosya.hpp"
#include "pdf/baglam.hpp"
#include "pdf/belge.hpp"
#include "pdf/kayit.hpp"

#include <vips/vips8>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace nurvela;

namespace {

// Image kinds by the first byte; libvips finds the format from the data itself,
// the extension only keeps the HEIC path (libheif) out of this target.
constexpr const char* RESIM_TURLERI[] = {".png", ".jpg", ".gif", ".webp", ".tif", ".bmp"};
constexpr std::uint8_t PDF = 0, METIN = 7, TUR_SAYISI = 8;

struct Ortam {
    GeciciKlasor klasor{"nurvela_fuzz_"};
    std::unique_ptr<Donusturucu> donusturucu;
};

Ortam& ortam()
{
    static Ortam o;
    return o;
}

void yaz(const fs::path& yol, std::string_view veri)
{
    std::ofstream(yol, std::ios::binary | std::ios::trunc).write(veri.data(), static_cast<std::streamsize>(veri.size()));
}

void pdf_dene(std::string_view veri)
{
    const fs::path yol = ortam().klasor / "girdi.pdf";
    yaz(yol, veri);
    pdf::Belge belge;
    try {
        belge = Donusturucu::pdf_dogrula(yol);
    } catch (const DonusumHatasi&) {
        return;
    }
    // Accepted, as it is or repaired: every page must now load and have a size,
    // as the organizer and the compression engine will ask of it.
    try {
        for (int i = 0; i < belge.sayfa_sayisi(); ++i)
            belge.sinir(i);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "validation accepted a PDF whose pages fail: %s\n", e.what());
        std::abort();
    }
}

void resim_dene(std::string_view veri, const char* uzanti)
{
    const fs::path yol = ortam().klasor / (std::string("girdi") + uzanti);
    yaz(yol, veri);
    try {
        ortam().donusturucu->resim_pdf(yol, ortam().klasor / "cikti.pdf");
    } catch (const std::exception&) {
        // Refused, in words or as an unforeseen failure the window would log.
    }
}

void metin_dene(std::string_view veri)
{
    satirlara_bol(metin_coz(veri));
}

// Seeds: each kind once or twice, small, so mutations reach the structure.
void tohum(const fs::path& klasor, const std::string& ad, std::uint8_t tur, std::string_view govde)
{
    yaz(klasor / ad, std::string(1, static_cast<char>(tur)) + std::string(govde));
}

void tohumlari_yaz(const fs::path& klasor)
{
    fs::create_directories(klasor);
    pdf::Belge b = pdf::Belge::yeni();
    b.bos_sayfa_ekle(595, 842);
    b.bos_sayfa_ekle(842, 595);
    const fs::path gecici = ortam().klasor / "tohum.pdf";
    pdf::kaydet(b, gecici);
    std::ifstream okunan(gecici, std::ios::binary);
    tohum(klasor, "iki_sayfa.pdf", PDF, std::string(std::istreambuf_iterator<char>(okunan), {}));
    tohum(klasor, "ic_ice.pdf", PDF,
          "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
          "2 0 obj << /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 300 400] >> endobj\n"
          "3 0 obj << /Type /Pages /Parent 2 0 R /Kids [5 0 R] /Count 1 >> endobj\n"
          "4 0 obj << /Type /Page /Parent 2 0 R /Contents 6 0 R >> endobj\n"
          "5 0 obj << /Type /Page /Parent 3 0 R /Rotate 90 >> endobj\n"
          "6 0 obj << /Length 8 >> stream\n0 0 m S\n\nendstream endobj\n"
          "trailer << /Root 1 0 R >>\n%%EOF\n");
    // A version line that runs into a stale object: MuPDF finds no page tree,
    // qpdf repairs it.
    tohum(klasor, "onarilacak.pdf", PDF,
          "%PDF-1.4 2 0 obj\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
          "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
          "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>\nendobj\n"
          "xref\n0 4\n0000000000 65535 f \n0000000009 00000 n \n0000000058 00000 n \n0000000115 00000 n \n"
          "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n188\n%%EOF\n");

    // Writing a BMP takes libvips' ImageMagick module, which it loads only on request.
    vips_bicim_modullerini_yukle();
    const vips::VImage resim =
        vips::VImage::gaussnoise(24, 16, vips::VImage::option()->set("mean", 128)->set("sigma", 40))
            .bandjoin({vips::VImage::black(24, 16) + 200, vips::VImage::black(24, 16) + 60})
            .cast(VIPS_FORMAT_UCHAR)
            .copy(vips::VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    for (std::uint8_t i = 0; i < std::size(RESIM_TURLERI); ++i) {
        void* veri = nullptr;
        size_t boy = 0;
        resim.write_to_buffer(RESIM_TURLERI[i], &veri, &boy);
        tohum(klasor, std::string("resim") + RESIM_TURLERI[i], static_cast<std::uint8_t>(1 + i),
              std::string_view(static_cast<const char*>(veri), boy));
        g_free(veri);
    }
    tohum(klasor, "utf8.txt", METIN, "\xEF\xBB\xBFÇağrı şöyle:\r\nİkinci satır\fü\xE2\x80\xA8son");
    tohum(klasor, "utf16.txt", METIN, std::string_view("\xFF\xFE\x5E\x01u\0\r\0\n\0\x34\xD8\x1E\xDD", 14));
    tohum(klasor, "cp1254.txt", METIN, "\xDE\xF0\xFD\xDD\xD0\xFE \x80\x81");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    pdf::mupdf_uyarilarini_goster(false);
    // The image and text modules are loaded now, before the first input: their
    // coverage counts from the start.
    donusturucu_hazirla();
    metin_yazi_tipi();
    ortam().donusturucu = std::make_unique<Donusturucu>(ortam().klasor.yol());
    if (const char* klasor = std::getenv("NURVELA_TOHUMLAR")) {
        tohumlari_yaz(klasor);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    const std::uint8_t tur = veri[0] % TUR_SAYISI;
    const std::string_view govde(reinterpret_cast<const char*>(veri) + 1, boy - 1);
    if (tur == PDF)
        pdf_dene(govde);
    else if (tur == METIN)
        metin_dene(govde);
    else
        resim_dene(govde, RESIM_TURLERI[tur - 1]);
    return 0;
}
