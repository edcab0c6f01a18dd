#pragma once
// PDFs with every kind of image the engine meets, made at test time: JPEG scans,
// raw RGB, CMYK, ICC-based, indexed, inverted by /Decode, 1-bit, fax-coded, with
// a soft mask, as a stencil mask, with a colour key. The pixels look like a photo
// (smooth colour with grain), so JPEG makes most of them much smaller.

#include "pdf/belge.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace nurvela::test {

enum class ResimTuru {
    jpeg_rgb,
    jpeg_gri,
    jpeg_cmyk_ters, // CMYK JPEG with /Decode [1 0 1 0 1 0 1 0]
    rgb,
    cmyk,
    icc,            // ICCBased with an sRGB profile
    indeksli,       // Indexed over DeviceRGB, 256 entries
    ters_decode,    // DeviceGray with /Decode [1 0]
    bir_bit,        // a text scan in 1 bit, deflated
    bir_bit_foto,   // a dithered photo in 1 bit, deflated
    fax,            // 1-bit, CCITT group 4
    yumusak_maske,  // RGB with an /SMask
    resim_maskesi,  // /ImageMask true
    renk_anahtari,  // RGB with a colour-key /Mask array
    rgb16,          // RGB in 16 bits a sample, deflated
    hex_flate,      // RGB behind [/ASCIIHexDecode /FlateDecode]
    flate_dct,      // an RGB JPEG deflated once more: [/FlateDecode /DCTDecode]
};

const char* ad(ResimTuru t);

class ResimliPdf {
public:
    ResimliPdf();

    // Adds an image object and returns its handle for sayfa(). `kalite` is the
    // JPEG quality of the JPEG kinds.
    int resim(ResimTuru tur, int en, int boy, unsigned tohum = 1, int kalite = 92);

    // A small JPEG whose stored stream is exactly `bayt` long (random bytes after
    // its end, which decoders ignore): for size estimates that must be exact.
    int dolgulu_jpeg(std::size_t bayt, unsigned tohum);

    // A page of `en` x `boy` points that draws the given images side by side in
    // one row, the line of text above them; with `formda` the images are drawn
    // through a form XObject. `yuk` bytes of random data ride along in a form the
    // page never draws: weight that no image estimate sees.
    void sayfa(const std::vector<int>& resimler, const std::string& metin = "", bool formda = false,
               float en = 595, float boy = 842, std::size_t yuk = 0);

    // A page of `en` x `boy` points that draws the image across the whole of it
    // and nothing else, as a scan or a photo page does.
    void resim_sayfasi(int resim, float en, float boy);

    // `bayt` bytes of random data in one form that every page added from now on
    // carries and never draws: weight shared by pages, which no compression and no
    // image re-encoding takes away.
    void ortak_yuk(std::size_t bayt);

    void kaydet(const std::filesystem::path& hedef);

    pdf::Belge& belge() { return belge_; }

private:
    pdf::Belge belge_;
    std::vector<int> resim_numaralari_;
    int font_numarasi_ = 0;
    unsigned yuk_sayaci_ = 0;
    int ortak_yuk_ = 0;   // its object number; 0: none
};

// The mean absolute difference of two renders of page `sayfa` at 72 dpi,
// in levels of 0..255 over every channel; 255 when the page sizes differ by
// more than a pixel.
double ortalama_fark(const std::filesystem::path& a, const std::filesystem::path& b, int sayfa);

// Object numbers of the images of a page, the /Filter of an object (a chain as
// its names with spaces between), and an image's size in pixels as stored.
std::vector<int> resim_numaralari(const std::filesystem::path& pdf, int sayfa);
std::string filtre(const std::filesystem::path& pdf, int num);
std::pair<int, int> resim_boyutu(const std::filesystem::path& pdf, int num);

// Two pages whose catalog, page tree and pages live in an object stream that
// does not say /Type /ObjStm, found through a cross-reference stream; the catalog
// also names an object whose entry points into the header. MuPDF opens it with two
// pages, but reading that object makes it rebuild the cross-references by
// scanning the file, which cannot see inside the unmarked object stream: saved
// with garbage collection, the document has no catalog and no pages.
void onarimda_sayfalarini_kaybeden_yaz(const std::filesystem::path& hedef);

// qpdf --check: empty when it finds nothing to say, else its warnings and errors.
std::string qpdf_sikayetleri(const std::filesystem::path& pdf);

} // namespace nurvela::test
