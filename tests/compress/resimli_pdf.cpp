/*
 * Builds PDF documents in memory with images of chosen encodings and weights, saves them, and
 * reads saved files back to compare or inspect them. The pixel and noise generators depend on
 * position and seed alone, so the same call gives the same bytes; these are encoded or left raw
 * and stored by akis_ekle. ResimliPdf keeps the object numbers of its images and hands out indices
 * into that list, so an image has to be made before the page that draws it, and pages given the
 * same index share one object. Saving comes after the last page.
 */
#include "resimli_pdf.hpp"

#include "fikstur.hpp"
#include "program_calistir.hpp"

#include "pdf/resimler.hpp"
#include "pdf/tutamak.hpp"
#include "pdf/ciz.hpp"
#include "pdf/kayit.hpp"

#include <vips/vips8>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace nurvela::test {

using namespace nurvela::pdf;

namespace {

using Bayt = std::vector<std::uint8_t>;

// Scrambles 32 bits by shifts and odd multipliers. Each step can be undone, so different inputs
// give different results; 0 stays 0.
std::uint32_t karistir(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

// Noise that deflate can hardly shrink, so a stream made of it keeps about n bytes in the saved
// file. The same n and tohum repeat the same bytes.
Bayt rastgele(std::size_t n, unsigned tohum)
{
    Bayt v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(karistir(static_cast<std::uint32_t>(i) * 2654435761u + tohum));
    return v;
}

// Smooth colour waves with a little grain, different for each channel and seed.
std::uint8_t foto(int x, int y, int kanal, unsigned tohum)
{
    // The phase shifts the waves, so channels and seeds give different pictures of the same
    // character.
    const double t = tohum * 0.7 + kanal * 1.9;
    double v = 128 + 70 * std::sin(x / 41.0 + t) * std::cos(y / 53.0 - t) + 40 * std::sin((x + y) / 97.0 + 2 * t);
    // The remainder is made an int before 8 is taken away: a remainder of 3 gives -5, where
    // unsigned arithmetic would wrap to a huge number. The grain is thus -8 to 8, and v ends
    // between 10 and 246.
    v += static_cast<int>(karistir(x * 7919u + y * 104729u + kanal * 31u + tohum * 1000003u) % 17) - 8;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

// Samples are interleaved by pixel, rows run from the top, and no row is padded, which is the
// layout that both jpeg_yap and a raw 8-bit PDF image need.
Bayt foto_pikselleri(int en, int boy, int kanal_sayisi, unsigned tohum)
{
    Bayt p(static_cast<std::size_t>(en) * boy * kanal_sayisi);
    std::size_t k = 0;
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x)
            for (int c = 0; c < kanal_sayisi; ++c)
                p[k++] = foto(x, y, c, tohum);
    return p;
}

// A photo in 1 bit, dithered with noise, packed like yazi_bitleri (1 = white).
Bayt titrek_bitler(int en, int boy, unsigned tohum)
{
    // Rows are rounded up to whole bytes: 2313 pixels take (2313 + 7) / 8 = 290 bytes.
    const int satir = (en + 7) / 8;
    Bayt p(static_cast<std::size_t>(satir) * boy, 0);
    // The photo is read at a quarter of the scale, so 4 x 4 pixels share one brightness while the
    // threshold changes at each pixel. A brightness of 128 turns about half of them white.
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x)
            if (foto(x / 4, y / 4, 0, tohum) > karistir(x * 31u + y * 7919u + tohum) % 256)
                p[static_cast<std::size_t>(y) * satir + x / 8] |= 0x80 >> (x % 8);
    return p;
}

// A scanned text page in 1 bit: rows of black "words" on white, packed MSB
// first, rows padded to whole bytes. `siyah_bir` says which bit value is black.
Bayt yazi_bitleri(int en, int boy, unsigned tohum, bool siyah_bir)
{
    const int satir = (en + 7) / 8;
    Bayt p(static_cast<std::size_t>(satir) * boy, 0);
    for (int y = 0; y < boy; ++y)
        for (int x = 0; x < en; ++x) {
            // A text line is 14 pixels high with 9 of ink, and a word takes 23 pixels with 18 of
            // ink; each line is shifted by 37 more pixels so that the words do not stand in
            // columns. For x = 10, y = 30: sira is 2, x + 74 = 84, kelime is 3, and 84 % 23 = 15
            // lies inside the word.
            const int sira = y / 14, kelime = (x + sira * 37) / 23;
            // The hash depends on line and word but not on the pixel, so about one word in five is
            // left out as a whole.
            const bool siyah = (y % 14) < 9 && (x + sira * 37) % 23 < 18 &&
                               karistir(sira * 131 + kelime * 7 + tohum) % 5 != 0;
            // With siyah_bir false the white pixels get the 1 bits, with true the black ones. The
            // padding bits at the end of a row stay 0 either way.
            if (siyah == siyah_bir)
                p[static_cast<std::size_t>(y) * satir + x / 8] |= 0x80 >> (x % 8);
        }
    return p;
}

// piksel must hold en * boy * bant bytes in the layout of foto_pikselleri. Throws if libvips
// cannot start; starting it again on later calls does no harm, so callers need no setup.
Bayt jpeg_yap(const Bayt& piksel, int en, int boy, int bant, int kalite)
{
    if (VIPS_INIT("nurvela-test"))
        throw std::runtime_error("libvips");
    using vips::VImage;
    // libvips reads the caller's memory without copying it, so piksel has to stay alive until the
    // JPEG is made, as it does within this call.
    VImage r = VImage::new_from_memory(const_cast<std::uint8_t*>(piksel.data()), piksel.size(), en, boy, bant,
                                       VIPS_FORMAT_UCHAR);
    // Raw memory does not say what its bands mean, so the band count decides: 1 is grey, 3 is
    // sRGB, and anything else is taken as CMYK.
    const VipsInterpretation yorum =
        bant == 1 ? VIPS_INTERPRETATION_B_W : bant == 3 ? VIPS_INTERPRETATION_sRGB : VIPS_INTERPRETATION_CMYK;
    r = r.copy(VImage::option()->set("interpretation", yorum));
    VipsBlob* blob = r.jpegsave_buffer(VImage::option()->set("Q", kalite));
    std::size_t n = 0;
    const auto* v = static_cast<const std::uint8_t*>(vips_blob_get(blob, &n));
    Bayt sonuc(v, v + n);
    // The bytes belong to the blob and go away with it, so they are copied into sonuc first.
    vips_area_unref(VIPS_AREA(blob));
    return sonuc;
}

Bayt srgb_profili()
{
    if (VIPS_INIT("nurvela-test"))
        throw std::runtime_error("libvips");
    VipsBlob* blob = nullptr;
    // The name picks a profile built into libvips, so no file is needed. The call can succeed
    // without giving a blob, hence the second check.
    if (vips_profile_load("srgb", &blob, nullptr) || !blob)
        throw std::runtime_error("no sRGB profile in libvips");
    std::size_t n = 0;
    const auto* v = static_cast<const std::uint8_t*>(vips_blob_get(blob, &n));
    Bayt sonuc(v, v + n);
    vips_area_unref(VIPS_AREA(blob));
    return sonuc;
}

// A new stream object; `sikistirilmis` says the bytes are already encoded as
// the dictionary's /Filter says, otherwise they are deflated when saved.
int akis_ekle(Belge& b, pdf_obj* sozluk, const Bayt& veri, bool sikistirilmis)
{
    TamponTutamak t(mu([&](fz_context* c) { return fz_new_buffer_from_copied_data(c, veri.data(), veri.size()); }));
    NesneTutamak o(mu([&](fz_context* c) { return pdf_add_stream(c, b.pdf(), t.get(), sozluk, sikistirilmis); }));
    // The number outlives the handles released here; callers use it to build indirect references
    // to the stream.
    return mu([&](fz_context* c) { return pdf_to_num(c, o.get()); });
}

// Gives the zlib form that FlateDecode reads, for streams that are stored as already encoded.
Bayt sikistir(const Bayt& ham)
{
    std::size_t n = 0;
    unsigned char* v = mu([&](fz_context* c) {
        return fz_new_deflated_data(c, &n, ham.data(), ham.size(), FZ_DEFLATE_DEFAULT);
    });
    Bayt sonuc(v, v + n);
    // The array was allocated through MuPDF's context, so it goes back through fz_free once it has
    // been copied.
    fz_free(baglam(), v);
    return sonuc;
}

// The entries shared by all image kinds. The colour space is left to the caller, because a stencil
// mask must not have one, and bpc can still be replaced by a later put. The 8 given to
// pdf_new_dict is a starting capacity, not a limit.
NesneTutamak resim_sozlugu(Belge& b, int en, int boy, int bpc)
{
    NesneTutamak d(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 8); }));
    mu([&](fz_context* c) {
        pdf_dict_put(c, d.get(), PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(c, d.get(), PDF_NAME(Subtype), PDF_NAME(Image));
        pdf_dict_put_int(c, d.get(), PDF_NAME(Width), en);
        pdf_dict_put_int(c, d.get(), PDF_NAME(Height), boy);
        pdf_dict_put_int(c, d.get(), PDF_NAME(BitsPerComponent), bpc);
    });
    return d;
}

void renk_uzayi(pdf_obj* d, pdf_obj* ad)
{
    mu([&](fz_context* c) { pdf_dict_put(c, d, PDF_NAME(ColorSpace), ad); });
}

// The names stand in the order of decoding, so the first one is the encoding that was applied
// last.
void filtre_zinciri(pdf_obj* d, std::initializer_list<pdf_obj*> adlar)
{
    mu([&](fz_context* c) {
        pdf_obj* dizi = pdf_dict_put_array(c, d, PDF_NAME(Filter), static_cast<int>(adlar.size()));
        for (pdf_obj* ad : adlar)
            pdf_array_push(c, dizi, ad);
    });
}

// Two digits a byte, so 0x4F becomes "4F", then the ">" that ends the data for ASCIIHexDecode.
Bayt onaltilik(const Bayt& veri)
{
    static const char rakam[] = "0123456789ABCDEF";
    Bayt sonuc;
    sonuc.reserve(veri.size() * 2 + 1);
    for (std::uint8_t b : veri) {
        sonuc.push_back(rakam[b >> 4]);
        sonuc.push_back(rakam[b & 15]);
    }
    sonuc.push_back('>');
    return sonuc;
}

// Takes a pair for each colour component: what the lowest and the highest sample stand for. {1, 0}
// turns a grey image into its negative.
void decode_dizisi(pdf_obj* d, std::initializer_list<float> degerler)
{
    const std::vector<float> v(degerler);
    mu([&](fz_context* c) {
        pdf_obj* dizi = pdf_dict_put_array(c, d, PDF_NAME(Decode), static_cast<int>(v.size()));
        for (float f : v)
            pdf_array_push_real(c, dizi, f);
    });
}

} // namespace

// With no default label, a compiler that checks enum switches can point out a new kind missing
// here.
const char* ad(ResimTuru t)
{
    switch (t) {
    case ResimTuru::jpeg_rgb: return "jpeg_rgb";
    case ResimTuru::jpeg_gri: return "jpeg_gri";
    case ResimTuru::jpeg_cmyk_ters: return "jpeg_cmyk_ters";
    case ResimTuru::rgb: return "rgb";
    case ResimTuru::cmyk: return "cmyk";
    case ResimTuru::icc: return "icc";
    case ResimTuru::indeksli: return "indeksli";
    case ResimTuru::ters_decode: return "ters_decode";
    case ResimTuru::bir_bit: return "bir_bit";
    case ResimTuru::bir_bit_foto: return "bir_bit_foto";
    case ResimTuru::fax: return "fax";
    case ResimTuru::yumusak_maske: return "yumusak_maske";
    case ResimTuru::resim_maskesi: return "resim_maskesi";
    case ResimTuru::renk_anahtari: return "renk_anahtari";
    case ResimTuru::rgb16: return "rgb16";
    case ResimTuru::hex_flate: return "hex_flate";
    case ResimTuru::flate_dct: return "flate_dct";
    }
    return "?";
}

// One Helvetica object is made for the whole document; sayfa refers to it by number, so the pages
// with text share it.
ResimliPdf::ResimliPdf() : belge_(Belge::yeni())
{
    FontTutamak font(mu([](fz_context* c) { return fz_new_base14_font(c, "Helvetica"); }));
    NesneTutamak f(mu([&](fz_context* c) {
        return pdf_add_simple_font(c, belge_.pdf(), font.get(), PDF_SIMPLE_ENCODING_LATIN);
    }));
    font_numarasi_ = mu([&](fz_context* c) { return pdf_to_num(c, f.get()); });
}

// Returns an index for sayfa and resim_sayfasi, not a PDF object number. Each case makes the
// dictionary agree with the bytes it stores; kalite matters only where a JPEG is made.
int ResimliPdf::resim(ResimTuru tur, int en, int boy, unsigned tohum, int kalite)
{
    Belge& b = belge_;
    // Eight bits is only the starting value; the 1-bit and 16-bit cases replace it.
    NesneTutamak d = resim_sozlugu(b, en, boy, 8);
    pdf_obj* s = d.get();
    int num = 0;
    auto filtre_koy = [&](pdf_obj* ad) { mu([&](fz_context* c) { pdf_dict_put(c, s, PDF_NAME(Filter), ad); }); };
    switch (tur) {
    case ResimTuru::jpeg_rgb:
    case ResimTuru::jpeg_gri:
    case ResimTuru::jpeg_cmyk_ters: {
        const int bant = tur == ResimTuru::jpeg_rgb ? 3 : tur == ResimTuru::jpeg_gri ? 1 : 4;
        renk_uzayi(s, bant == 3 ? PDF_NAME(DeviceRGB) : bant == 1 ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceCMYK));
        // Reverses the four inks: a decoded sample of 0 counts as full ink and 255 as none.
        if (bant == 4)
            decode_dizisi(s, {1, 0, 1, 0, 1, 0, 1, 0});
        filtre_koy(PDF_NAME(DCTDecode));
        num = akis_ekle(b, s, jpeg_yap(foto_pikselleri(en, boy, bant, tohum), en, boy, bant, kalite), true);
        break;
    }
    case ResimTuru::rgb:
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 3, tohum), false);
        break;
    case ResimTuru::cmyk:
        renk_uzayi(s, PDF_NAME(DeviceCMYK));
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 4, tohum), false);
        break;
    case ResimTuru::icc: {
        NesneTutamak profil_sozlugu(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 2); }));
        mu([&](fz_context* c) {
            // N has to equal the number of channels in the pixels, three here; Alternate serves
            // readers that do not use the profile.
            pdf_dict_put_int(c, profil_sozlugu.get(), PDF_NAME(N), 3);
            pdf_dict_put(c, profil_sozlugu.get(), PDF_NAME(Alternate), PDF_NAME(DeviceRGB));
        });
        // The profile is stored first, because the colour space array needs its object number.
        const int profil = akis_ekle(b, profil_sozlugu.get(), srgb_profili(), false);
        mu([&](fz_context* c) {
            pdf_obj* dizi = pdf_dict_put_array(c, s, PDF_NAME(ColorSpace), 2);
            pdf_array_push(c, dizi, PDF_NAME(ICCBased));
            pdf_array_push_drop(c, dizi, pdf_new_indirect(c, b.pdf(), profil, 0));
        });
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 3, tohum), false);
        break;
    }
    case ResimTuru::indeksli: {
        // Entry i is (i, 255 - i, 128 + i / 2), so sample 100 shows as (100, 155, 178). The last
        // entry is (255, 0, 255), which still fits into bytes.
        Bayt palet(256 * 3);
        for (int i = 0; i < 256; ++i) {
            palet[i * 3] = static_cast<std::uint8_t>(i);
            palet[i * 3 + 1] = static_cast<std::uint8_t>(255 - i);
            palet[i * 3 + 2] = static_cast<std::uint8_t>(128 + i / 2);
        }
        mu([&](fz_context* c) {
            pdf_obj* dizi = pdf_dict_put_array(c, s, PDF_NAME(ColorSpace), 4);
            pdf_array_push(c, dizi, PDF_NAME(Indexed));
            pdf_array_push(c, dizi, PDF_NAME(DeviceRGB));
            // This is the highest index, not the number of entries: 255 goes with the 256 * 3 =
            // 768 bytes of the palette.
            pdf_array_push_int(c, dizi, 255);
            pdf_array_push_drop(c, dizi, pdf_new_string(c, reinterpret_cast<const char*>(palet.data()), palet.size()));
        });
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 1, tohum), false);
        break;
    }
    case ResimTuru::ters_decode:
        renk_uzayi(s, PDF_NAME(DeviceGray));
        decode_dizisi(s, {1, 0});
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 1, tohum), false);
        break;
    case ResimTuru::bir_bit: {
        // Deflated here: left to the writer, 1-bit data would be fax-coded.
        renk_uzayi(s, PDF_NAME(DeviceGray));
        mu([&](fz_context* c) { pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 1); });
        filtre_koy(PDF_NAME(FlateDecode));
        num = akis_ekle(b, s, sikistir(yazi_bitleri(en, boy, tohum, false)), true);
        break;
    }
    // Stored like bir_bit, but with dithered pixels instead of blocks of words.
    case ResimTuru::bir_bit_foto:
        renk_uzayi(s, PDF_NAME(DeviceGray));
        mu([&](fz_context* c) { pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 1); });
        filtre_koy(PDF_NAME(FlateDecode));
        num = akis_ekle(b, s, sikistir(titrek_bitler(en, boy, tohum)), true);
        break;
    case ResimTuru::fax: {
        renk_uzayi(s, PDF_NAME(DeviceGray));
        // MuPDF's encoder takes the bits as DeviceGray has them (1 = white).
        const Bayt bitler = yazi_bitleri(en, boy, tohum, false);
        TamponTutamak g4(mu([&](fz_context* c) { return fz_compress_ccitt_fax_g4(c, bitler.data(), en, boy); }));
        unsigned char* v = nullptr;
        // v points into g4's own memory, so g4 has to live until the bytes are copied into the
        // Bayt below.
        const std::size_t n = fz_buffer_storage(baglam(), g4.get(), &v);
        mu([&](fz_context* c) {
            pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 1);
            pdf_dict_put(c, s, PDF_NAME(Filter), PDF_NAME(CCITTFaxDecode));
            pdf_obj* parm = pdf_dict_put_dict(c, s, PDF_NAME(DecodeParms), 3);
            // A negative K means Group 4 coding. Columns has to be given, because a decoder
            // otherwise assumes rows of 1728 pixels.
            pdf_dict_put_int(c, parm, PDF_NAME(K), -1);
            pdf_dict_put_int(c, parm, PDF_NAME(Columns), en);
            pdf_dict_put_int(c, parm, PDF_NAME(Rows), boy);
        });
        num = akis_ekle(b, s, Bayt(v, v + n), true);
        break;
    }
    case ResimTuru::yumusak_maske: {
        // The mask has its own, smaller size: a vignette that fades out at the edges.
        const int me = std::max(1, en / 2), mb = std::max(1, boy / 2);
        NesneTutamak m = resim_sozlugu(b, me, mb, 8);
        renk_uzayi(m.get(), PDF_NAME(DeviceGray));
        Bayt maske(static_cast<std::size_t>(me) * mb);
        for (int y = 0; y < mb; ++y)
            for (int x = 0; x < me; ++x) {
                // Distances are scaled so that the middle of each edge lies at about 1. The mask
                // is opaque up to 0.2, is 255 * 0.2 = 51 at 1, and reaches 0 from 1.2 on, so the
                // corners at about 1.41 vanish.
                const double dx = (x - me / 2.0) / (me / 2.0), dy = (y - mb / 2.0) / (mb / 2.0);
                maske[static_cast<std::size_t>(y) * me + x] =
                    static_cast<std::uint8_t>(std::clamp(255 * (1.2 - std::sqrt(dx * dx + dy * dy)), 0.0, 255.0));
            }
        // The mask is a stream of its own and is stored before the image, whose SMask entry needs
        // its number.
        const int mnum = akis_ekle(b, m.get(), maske, false);
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        mu([&](fz_context* c) { pdf_dict_put_drop(c, s, PDF_NAME(SMask), pdf_new_indirect(c, b.pdf(), mnum, 0)); });
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 3, tohum), false);
        break;
    }
    case ResimTuru::resim_maskesi:
        mu([&](fz_context* c) {
            // In a stencil the 0 bits are painted with the current fill colour and the 1 bits are
            // left open. yazi_bitleri gives the words 0 here, so the words are painted and the
            // paper is not.
            pdf_dict_put_bool(c, s, PDF_NAME(ImageMask), 1);
            pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 1);
        });
        num = akis_ekle(b, s, yazi_bitleri(en, boy, tohum, false), false);
        break;
    case ResimTuru::renk_anahtari:
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        mu([&](fz_context* c) {
            // Three ranges, one for each channel; a pixel inside all of them is not drawn. Green
            // and blue admit every value, so red alone decides: 110 disappears, 111 is drawn.
            pdf_obj* dizi = pdf_dict_put_array(c, s, PDF_NAME(Mask), 6);
            for (int v : {0, 110, 0, 255, 0, 255})
                pdf_array_push_int(c, dizi, v);
        });
        num = akis_ekle(b, s, foto_pikselleri(en, boy, 3, tohum), false);
        break;
    case ResimTuru::rgb16: {
        // Big-endian samples whose low byte is not a copy of the high one.
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        mu([&](fz_context* c) { pdf_dict_put_int(c, s, PDF_NAME(BitsPerComponent), 16); });
        const Bayt sekiz = foto_pikselleri(en, boy, 3, tohum);
        Bayt onalti(sekiz.size() * 2);
        for (std::size_t i = 0; i < sekiz.size(); ++i) {
            // The photo's value is the high byte, so the picture differs from the 8-bit one by
            // less than one step of it.
            onalti[2 * i] = sekiz[i];
            onalti[2 * i + 1] = static_cast<std::uint8_t>(karistir(static_cast<std::uint32_t>(i) + tohum));
        }
        num = akis_ekle(b, s, onalti, false);
        break;
    }
    case ResimTuru::hex_flate:
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        filtre_zinciri(s, {PDF_NAME(ASCIIHexDecode), PDF_NAME(FlateDecode)});
        // Encoded in the reverse of the order listed above: deflated first, then written as hex
        // digits.
        num = akis_ekle(b, s, onaltilik(sikistir(foto_pikselleri(en, boy, 3, tohum))), true);
        break;
    case ResimTuru::flate_dct:
        renk_uzayi(s, PDF_NAME(DeviceRGB));
        filtre_zinciri(s, {PDF_NAME(FlateDecode), PDF_NAME(DCTDecode)});
        // The finished JPEG is deflated once more, so a reader has to undo Flate before it finds
        // the JPEG.
        num = akis_ekle(b, s, sikistir(jpeg_yap(foto_pikselleri(en, boy, 3, tohum), en, boy, 3, kalite)), true);
        break;
    }
    resim_numaralari_.push_back(num);
    return static_cast<int>(resim_numaralari_.size()) - 1;
}

// Makes an image stream of exactly bayt bytes: a 64 x 64 JPEG followed by noise. The noise comes
// after the JPEG's end marker, where decoders have stopped reading. If the JPEG took 5000 bytes, a
// request for 100000 would add 95000.
int ResimliPdf::dolgulu_jpeg(std::size_t bayt, unsigned tohum)
{
    Bayt jpeg = jpeg_yap(foto_pikselleri(64, 64, 3, tohum), 64, 64, 3, 90);
    // Padding can only add bytes, so a request smaller than the JPEG itself throws; an equal one
    // adds nothing.
    if (jpeg.size() > bayt)
        throw std::runtime_error("dolgulu_jpeg: too small");
    const Bayt dolgu = rastgele(bayt - jpeg.size(), tohum);
    jpeg.insert(jpeg.end(), dolgu.begin(), dolgu.end());
    NesneTutamak d = resim_sozlugu(belge_, 64, 64, 8);
    renk_uzayi(d.get(), PDF_NAME(DeviceRGB));
    mu([&](fz_context* c) { pdf_dict_put(c, d.get(), PDF_NAME(Filter), PDF_NAME(DCTDecode)); });
    // Stored as already encoded, with DCTDecode as the only filter, so the padding counts in full
    // towards the file's size.
    resim_numaralari_.push_back(akis_ekle(belge_, d.get(), jpeg, true));
    return static_cast<int>(resim_numaralari_.size()) - 1;
}

// Appends a page with metin at the top and the images side by side below it. metin is placed
// between parentheses unescaped, so it must not contain a backslash or an unbalanced parenthesis.
// With formda the images are drawn through a form instead of by the page itself; yuk is the number
// of extra bytes the page carries.
void ResimliPdf::sayfa(const std::vector<int>& resimler, const std::string& metin, bool formda, float en, float boy,
                       std::size_t yuk)
{
    Belge& b = belge_;
    std::ostringstream cizim;
    // The width of one image's slot. Two images on a page 595 wide get 277.5 each and are drawn
    // 267.5 wide, at x = 20 and 297.5. The maximum keeps a page without images from dividing by
    // zero.
    const float kutu = (en - 40) / std::max<std::size_t>(1, resimler.size());
    for (std::size_t i = 0; i < resimler.size(); ++i) {
        // A red fill: what a stencil mask paints with; white behind everything else.
        cizim << "q 1 0 0 rg " << kutu - 10 << " 0 0 " << (boy - 120) << ' ' << 20 + i * kutu << " 40 cm /Im"
              << i << " Do Q\n";
    }
    const std::string cizim_metni = cizim.str();
    std::ostringstream icerik;
    // On a page 842 high the text's baseline is at 792, while the images end at 762, so they do
    // not cover it.
    icerik << "0 g BT /F1 24 Tf 40 " << boy - 50 << " Td (" << metin << ") Tj ET\n";
    NesneTutamak kaynaklar(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 2); }));
    NesneTutamak resim_kaynaklari(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 1); }));
    mu([&](fz_context* c) {
        pdf_dict_put_drop(c, kaynaklar.get(), PDF_NAME(Font), pdf_new_dict(c, b.pdf(), 1));
        pdf_dict_puts_drop(c, pdf_dict_get(c, kaynaklar.get(), PDF_NAME(Font)), "F1",
                           pdf_new_indirect(c, b.pdf(), font_numarasi_, 0));
        pdf_dict_put_drop(c, resim_kaynaklari.get(), PDF_NAME(XObject), pdf_new_dict(c, b.pdf(), 4));
    });
    for (std::size_t i = 0; i < resimler.size(); ++i) {
        const std::string ad = "Im" + std::to_string(i);
        // The name ImN is numbered within the page, the object across the document. An index that
        // was never handed out throws here, before the page is added.
        const int num = resim_numaralari_.at(resimler[i]);
        mu([&](fz_context* c) {
            pdf_dict_puts_drop(c, pdf_dict_get(c, resim_kaynaklari.get(), PDF_NAME(XObject)), ad.c_str(),
                               pdf_new_indirect(c, b.pdf(), num, 0));
        });
    }
    // Names inside a form are looked up in the form's own resources, so the images are listed
    // there and the page lists only Fm0. The box is the whole page and no matrix is set, so the
    // drawing lands where it would without the form.
    if (formda) {
        NesneTutamak form(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 4); }));
        mu([&](fz_context* c) {
            pdf_dict_put(c, form.get(), PDF_NAME(Type), PDF_NAME(XObject));
            pdf_dict_put(c, form.get(), PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(c, form.get(), PDF_NAME(BBox), fz_make_rect(0, 0, en, boy));
            pdf_dict_put(c, form.get(), PDF_NAME(Resources), resim_kaynaklari.get());
        });
        const int fnum = akis_ekle(b, form.get(), Bayt(cizim_metni.begin(), cizim_metni.end()), false);
        mu([&](fz_context* c) {
            pdf_obj* x = pdf_dict_put_dict(c, kaynaklar.get(), PDF_NAME(XObject), 1);
            pdf_dict_puts_drop(c, x, "Fm0", pdf_new_indirect(c, b.pdf(), fnum, 0));
        });
        icerik << "/Fm0 Do\n";
    } else {
        mu([&](fz_context* c) {
            pdf_dict_put(c, kaynaklar.get(), PDF_NAME(XObject),
                         pdf_dict_get(c, resim_kaynaklari.get(), PDF_NAME(XObject)));
        });
        icerik << cizim_metni;
    }
    // The payload is listed among the page's resources, but no content draws it: it adds weight
    // without changing the look.
    if (yuk > 0) {
        NesneTutamak form(mu([&](fz_context* c) { return pdf_new_dict(c, b.pdf(), 3); }));
        mu([&](fz_context* c) {
            pdf_dict_put(c, form.get(), PDF_NAME(Subtype), PDF_NAME(Form));
            pdf_dict_put_rect(c, form.get(), PDF_NAME(BBox), fz_make_rect(0, 0, 1, 1));
        });
        // The counter changes the seed for each page, so pages asking for the same yuk get
        // different bytes and a saver that merges equal objects cannot store them once.
        const int ynum = akis_ekle(b, form.get(), rastgele(yuk, static_cast<unsigned>(yuk) + ++yuk_sayaci_), false);
        mu([&](fz_context* c) {
            pdf_obj* x = pdf_dict_get(c, kaynaklar.get(), PDF_NAME(XObject));
            if (!x)
                x = pdf_dict_put_dict(c, kaynaklar.get(), PDF_NAME(XObject), 1);
            pdf_dict_puts_drop(c, x, "Yuk", pdf_new_indirect(c, b.pdf(), ynum, 0));
        });
    }
    // Here each page points to the same object, so its weight is shared. 0 means there is none, as
    // object 0 is never a usable object.
    if (ortak_yuk_ > 0)
        mu([&](fz_context* c) {
            pdf_obj* x = pdf_dict_get(c, kaynaklar.get(), PDF_NAME(XObject));
            if (!x)
                x = pdf_dict_put_dict(c, kaynaklar.get(), PDF_NAME(XObject), 1);
            pdf_dict_puts_drop(c, x, "Ortak", pdf_new_indirect(c, b.pdf(), ortak_yuk_, 0));
        });
    const std::string s = icerik.str();
    TamponTutamak t(mu([&](fz_context* c) {
        return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }));
    NesneTutamak sayfa(mu([&](fz_context* c) {
        return pdf_add_page(c, b.pdf(), fz_make_rect(0, 0, en, boy), 0, kaynaklar.get(), t.get());
    }));
    // pdf_add_page only creates the page object; this puts it into the page tree, and -1 places it
    // after the last page.
    mu([&](fz_context* c) { pdf_insert_page(c, b.pdf(), -1, sayfa.get()); });
}

// A page that the image covers from edge to edge, with no text and no font, as a scanner would
// make it.
void ResimliPdf::resim_sayfasi(int resim, float en, float boy)
{
    std::ostringstream icerik;
    // PDF draws an image into a unit square; this matrix stretches the square to the size of the
    // page.
    icerik << "q " << en << " 0 0 " << boy << " 0 0 cm /Im0 Do Q\n";
    const std::string s = icerik.str();
    NesneTutamak kaynaklar(mu([&](fz_context* c) { return pdf_new_dict(c, belge_.pdf(), 1); }));
    const int num = resim_numaralari_.at(resim);
    mu([&](fz_context* c) {
        pdf_obj* x = pdf_dict_put_dict(c, kaynaklar.get(), PDF_NAME(XObject), 1);
        pdf_dict_puts_drop(c, x, "Im0", pdf_new_indirect(c, belge_.pdf(), num, 0));
    });
    TamponTutamak t(mu([&](fz_context* c) {
        return fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }));
    NesneTutamak sayfa(mu([&](fz_context* c) {
        return pdf_add_page(c, belge_.pdf(), fz_make_rect(0, 0, en, boy), 0, kaynaklar.get(), t.get());
    }));
    mu([&](fz_context* c) { pdf_insert_page(c, belge_.pdf(), -1, sayfa.get()); });
}

// Sets the undrawn payload that sayfa attaches to the pages added from now on. Pages added earlier
// do not get it, so this is called before them.
void ResimliPdf::ortak_yuk(std::size_t bayt)
{
    NesneTutamak form(mu([&](fz_context* c) { return pdf_new_dict(c, belge_.pdf(), 3); }));
    mu([&](fz_context* c) {
        pdf_dict_put(c, form.get(), PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(c, form.get(), PDF_NAME(BBox), fz_make_rect(0, 0, 1, 1));
    });
    ortak_yuk_ = akis_ekle(belge_, form.get(), rastgele(bayt, static_cast<unsigned>(bayt) + 7777), false);
}

void ResimliPdf::kaydet(const fs::path& hedef)
{
    KayitAyari ayar = KayitAyari::sikistirilmis(0);
    ayar.resimleri_sikistir = true;
    // The qualifier is needed: inside the class, plain kaydet finds this member and not the
    // function in pdf.
    pdf::kaydet(belge_, hedef, ayar);
}

// The mean difference per colour sample, from 0 for equal pages to 255. Widths or heights more
// than a pixel apart give 255 at once, so a wrong page size cannot pass as a small difference.
double ortalama_fark(const fs::path& a, const fs::path& b, int sayfa)
{
    const RgbGoruntu x = sayfa_ciz(Belge::ac(a), sayfa, 1.0f);
    const Belge bb = Belge::ac(b);
    RgbGoruntu y = sayfa_ciz(bb, sayfa, 1.0f);
    if (std::abs(x.en - y.en) > 1 || std::abs(x.boy - y.boy) > 1)
        return 255;
    // The sums below pair samples by position, so both drawings need equal dimensions: a page of
    // 596 x 842 is drawn again at 595 x 842 if the first one has that size.
    if (x.en != y.en || x.boy != y.boy) // a page rebuilt from pixels may round the other way
        y = sayfa_ciz_boyut(bb, sayfa, x.en, x.boy);
    double toplam = 0;
    for (std::size_t i = 0; i < x.veri.size(); ++i)
        toplam += std::abs(static_cast<int>(x.veri[i]) - static_cast<int>(y.veri[i]));
    return x.veri.empty() ? 0 : toplam / x.veri.size();
}

// The numbers belong to the file given here; filtre and resim_boyutu expect them together with the
// same file.
std::vector<int> resim_numaralari(const fs::path& pdf, int sayfa)
{
    return sayfa_resimleri(Belge::ac(pdf), sayfa);
}

// Returns a single filter's name, or the names of a chain in decoding order with spaces between,
// such as "ASCIIHexDecode FlateDecode". A stream without a filter gives an empty string.
std::string filtre(const fs::path& pdf, int num)
{
    Belge b = Belge::ac(pdf);
    NesneTutamak ref(mu([&](fz_context* c) { return pdf_new_indirect(c, b.pdf(), num, 0); }));
    pdf_obj* f = mu([&](fz_context* c) { return pdf_dict_get(c, ref.get(), PDF_NAME(Filter)); });
    // -1 marks an entry that is not an array, which keeps it apart from an array of length 0.
    const int n = mu([&](fz_context* c) { return pdf_is_array(c, f) ? pdf_array_len(c, f) : -1; });
    if (n < 0)
        return mu([&](fz_context* c) { return pdf_to_name(c, f); });
    std::string adlar;
    for (int i = 0; i < n; ++i) {
        const char* ad = mu([&](fz_context* c) { return pdf_to_name(c, pdf_array_get(c, f, i)); });
        adlar += (i ? " " : "") + std::string(ad);
    }
    return adlar;
}

// Reads the size the image's dictionary declares; the pixels are not decoded.
std::pair<int, int> resim_boyutu(const fs::path& pdf, int num)
{
    Belge b = Belge::ac(pdf);
    NesneTutamak ref(mu([&](fz_context* c) { return pdf_new_indirect(c, b.pdf(), num, 0); }));
    return {mu([&](fz_context* c) { return pdf_dict_get_int(c, ref.get(), PDF_NAME(Width)); }),
            mu([&](fz_context* c) { return pdf_dict_get_int(c, ref.get(), PDF_NAME(Height)); })};
}

// Writes a two-page PDF by hand, the first with a blue square and the second with a red one. The
// catalog, the page tree and both pages exist only inside object stream 6, and the catalog points
// to object 8, whose table entry leads to no object. A reader that rebuilds the table by looking
// for "obj" headers finds only 4, 5, 6 and 9 directly.
void onarimda_sayfalarini_kaybeden_yaz(const fs::path& hedef)
{
    std::string pdf = "%PDF-1.5\n";
    std::size_t yer[10] = {};
    auto akis = [&](int num, const std::string& sozluk, const std::string& veri) {
        // The offset is taken before the object is appended, since the table has to point at the
        // first digit of its header.
        yer[num] = pdf.size();
        pdf += std::to_string(num) + " 0 obj\n<<" + sozluk + "/Length " + std::to_string(veri.size()) +
               ">>stream\n" + veri + "\nendstream\nendobj\n";
    };
    akis(4, "", "0 0 1 rg 100 100 200 200 re f");
    akis(5, "", "1 0 0 rg 100 100 200 200 re f");
    const std::pair<int, std::string> icerdekiler[] = {
        {1, "<</Type/Catalog/Pages 2 0 R/Ek 8 0 R>>"},
        {2, "<</Type/Pages/Count 2/Kids[3 0 R 7 0 R]>>"},
        {3, "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 4 0 R>>"},
        {7, "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 5 0 R>>"},
    };
    std::string baslik, govde;
    // The header lists each object's number and its offset within govde. The first object takes 38
    // bytes and a newline, so the header starts with "1 0 2 39".
    for (const auto& [num, nesne] : icerdekiler) {
        baslik += std::to_string(num) + " " + std::to_string(govde.size()) + " ";
        govde += nesne + "\n";
    }
    // N is the number of pairs in the header, and First is the header's length, where the objects
    // begin; both must follow any change to icerdekiler.
    akis(6, "/N 4/First " + std::to_string(baslik.size()), baslik + govde);
    // Cross-reference stream rows: type (1 byte), field 2 (4 bytes), field 3 (2 bytes).
    const std::size_t xref = pdf.size();
    std::string satirlar;
    // Writes one row of 1 + 4 + 2 = 7 bytes, high byte first. Object 2, the second in stream 6,
    // becomes 02 00 00 00 06 00 01.
    auto satir = [&](int tur, std::size_t a, int b) {
        satirlar += static_cast<char>(tur);
        for (int k = 3; k >= 0; --k)
            satirlar += static_cast<char>((a >> (8 * k)) & 0xFF);
        satirlar += static_cast<char>((b >> 8) & 0xFF);
        satirlar += static_cast<char>(b & 0xFF);
    };
    // Rows carry no object number: the tenth of them belongs to object 9, so their order must not
    // change. Type 0 is a free entry, type 1 gives an offset in the file, and type 2 gives an
    // object stream and the position inside it.
    satir(0, 0, 65535);
    satir(2, 6, 0);
    satir(2, 6, 1);
    satir(2, 6, 2);
    satir(1, yer[4], 0);
    satir(1, yer[5], 0);
    satir(1, yer[6], 0);
    satir(2, 6, 3);
    satir(1, 3, 0); // object 8: inside "%PDF-1.5"
    // The table is itself object 9 and lists its own offset, which was taken before it was
    // appended.
    satir(1, xref, 0);
    pdf += "9 0 obj\n<</Size 10/W[1 4 2]/Root 1 0 R/Length " + std::to_string(satirlar.size()) + ">>stream\n" +
           satirlar + "\nendstream\nendobj\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    dosya_yaz(hedef, pdf);
}

// Exit code 0 gives an empty string, so a test can compare with "" and show qpdf's own words when
// it fails. qpdf also ends with a code other than 0 for mere warnings, so these count as
// complaints.
std::string qpdf_sikayetleri(const fs::path& pdf)
{
    const SurecCiktisi c = program_calistir({"qpdf", "--check", utf8(pdf)});
    return c.cikis_kodu == 0 ? std::string() : c.cikti + c.hata_ciktisi;
}

} // namespace nurvela::test
