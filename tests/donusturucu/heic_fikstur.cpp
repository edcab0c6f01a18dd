/*
 * Encodes one 512 x 512 tile with libheif, cuts its decoder configuration and coded picture out of
 * the result, and wraps them in a grid HEIC put together byte by byte. Strings serve as byte
 * buffers: the helpers append big-endian fields, and a box is wrapped only once its content is
 * complete, because its length comes first. Items, properties and offsets refer to each other by
 * number, so their order in the buffers must match the numbers written in the tables. The metadata
 * is built twice, first to learn its length and then with the real position of the picture.
 */
#include "heic_fikstur.hpp"

#include "fikstur.hpp"

#include <libheif/heif.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace nurvela::test {
namespace {

constexpr int KARE = 512;

void denetle(const heif_error& h)
{
    if (h.code != heif_error_Ok)
        throw std::runtime_error(std::string("libheif: ") + h.message);
}

// One tile as libheif writes it: the HEVC decoder configuration box ("hvcC",
// whole) and the coded picture (the only item, so all of "mdat").
struct KodluKare {
    // hvcc keeps its 8-byte box header and goes into ipco unchanged; veri has lost the mdat header
    // and is wrapped again on writing.
    std::string hvcc, veri;
};

KodluKare kare_kodla(std::array<unsigned char, 3> renk)
{
    heif_context* ctx = heif_context_alloc();
    // Null until created, so the catch block has defined values to release whichever step throws.
    heif_encoder* kodlayici = nullptr;
    heif_image* resim = nullptr;
    std::string dosya;
    try {
        denetle(heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &kodlayici));
        denetle(heif_encoder_set_lossy_quality(kodlayici, 50));
        denetle(heif_image_create(KARE, KARE, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &resim));
        denetle(heif_image_add_plane(resim, heif_channel_interleaved, KARE, KARE, 8));
        int adim = 0;
        // Rows may be padded, so the address uses the stride that libheif returns: pixel (2, 1)
        // starts at adim + 6.
        uint8_t* p = heif_image_get_plane(resim, heif_channel_interleaved, &adim);
        for (int y = 0; y < KARE; ++y)
            for (int x = 0; x < KARE; ++x)
                std::memcpy(p + y * adim + x * 3, renk.data(), 3);
        denetle(heif_context_encode_image(ctx, resim, kodlayici, nullptr, nullptr));
        // A lambda without captures converts to the C callback type, so the target string travels
        // through the user pointer. It appends, which keeps the result right if the data comes in
        // several pieces.
        heif_writer yazici{1, [](heif_context*, const void* veri, size_t boy, void* hedef) {
                               static_cast<std::string*>(hedef)->append(static_cast<const char*>(veri), boy);
                               return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                           }};
        denetle(heif_context_write(ctx, &yazici, &dosya));
    } catch (...) {
        heif_image_release(resim);
        heif_encoder_release(kodlayici);
        heif_context_free(ctx);
        throw;
    }
    heif_image_release(resim);
    heif_encoder_release(kodlayici);
    heif_context_free(ctx);

    // Reads a big-endian length without a bounds check: four bytes must remain at i. The casts to
    // unsigned char stop bytes from 0x80 up from being sign-extended.
    const auto u32 = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(dosya[i]) << 24 |
                                          static_cast<unsigned char>(dosya[i + 1]) << 16 |
                                          static_cast<unsigned char>(dosya[i + 2]) << 8 |
                                          static_cast<unsigned char>(dosya[i + 3]));
    };
    KodluKare k;
    const std::size_t hvcc = dosya.find("hvcC");
    // The box starts four bytes before its type, at its length; the second test keeps hvcc - 4
    // from wrapping below zero.
    if (hvcc == std::string::npos || hvcc < 4)
        throw std::runtime_error("libheif wrote no hvcC");
    k.hvcc = dosya.substr(hvcc - 4, u32(hvcc - 4));
    for (std::size_t i = 0; i + 8 <= dosya.size();) {   // the top-level boxes
        const std::uint32_t boy = u32(i);
        if (dosya.compare(i + 4, 4, "mdat") == 0) {
            k.veri = dosya.substr(i + 8, boy - 8);
            break;
        }
        // A length of 0 would leave i where it is and the loop would never end.
        if (boy < 8)
            break;
        i += boy;
    }
    if (k.veri.empty())
        throw std::runtime_error("libheif wrote no mdat");
    return k;
}

// Big-endian fields and ISO boxes.
void u8(std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF); }
void u16(std::string& s, unsigned v)
{
    u8(s, v >> 8);
    u8(s, v);
}
void u32(std::string& s, std::uint32_t v)
{
    u16(s, v >> 16);
    u16(s, v & 0xFFFF);
}
// The length counts the 8-byte header too, so 16 bytes of content give 24. tur must have four
// characters.
std::string kutu(const char* tur, const std::string& icerik)
{
    std::string s;
    u32(s, static_cast<std::uint32_t>(icerik.size() + 8));
    s.append(tur, 4);
    return s + icerik;
}
// Puts a version byte and 24 bits of flags before the content, 12 header bytes in all.
std::string tam_kutu(const char* tur, unsigned surum, unsigned bayraklar, const std::string& icerik)
{
    std::string s;
    u8(s, surum);
    u8(s, bayraklar >> 16);
    u16(s, bayraklar & 0xFFFF);
    return kutu(tur, s + icerik);
}

} // namespace

// Both sides must lie between 1 and 65535, since the grid's data stores them in 16 bits.
void izgara_heic_yaz(const std::filesystem::path& hedef, int en, int boy, std::array<unsigned char, 3> renk)
{
    const KodluKare kare = kare_kodla(renk);
    // Rounded up to whole tiles: 12000 x 9000 gives 24 columns and 18 rows, so n is 432.
    const int sutun = (en + KARE - 1) / KARE, satir = (boy + KARE - 1) / KARE;
    const unsigned n = static_cast<unsigned>(sutun * satir);   // tiles are items 2 .. n + 1

    std::string ftyp("heic", 4);
    u32(ftyp, 0);
    ftyp += std::string("mif1heic", 8);

    std::string hdlr;
    u32(hdlr, 0);
    hdlr += "pict";
    hdlr += std::string(12, '\0');
    hdlr += '\0';

    std::string pitm;
    u16(pitm, 1);

    std::string iinf;
    u16(iinf, n + 1);
    const auto infe = [](unsigned kimlik, const char* tur, unsigned bayrak) {
        std::string s;
        u16(s, kimlik);
        u16(s, 0);
        s.append(tur, 4);
        s += '\0';
        return tam_kutu("infe", 2, bayrak, s);
    };
    iinf += infe(1, "grid", 0);
    for (unsigned i = 0; i < n; ++i)
        iinf += infe(i + 2, "hvc1", 1);   // hidden: only the grid is an image of its own

    std::string dimg;
    u16(dimg, 1);
    u16(dimg, n);
    for (unsigned i = 0; i < n; ++i)
        u16(dimg, i + 2);

    const auto ispe = [](int w, int h) {
        std::string s;
        u32(s, static_cast<std::uint32_t>(w));
        u32(s, static_cast<std::uint32_t>(h));
        return tam_kutu("ispe", 0, 0, s);
    };
    // ipma refers to these by position counted from 1, so a new property belongs at the end.
    const std::string ipco = kutu("ipco", kare.hvcc + ispe(KARE, KARE) + ispe(en, boy));   // properties 1, 2, 3
    std::string ipma;
    u32(ipma, n + 1);
    u16(ipma, 1);
    u8(ipma, 1);
    u8(ipma, 3);
    for (unsigned i = 0; i < n; ++i) {
        u16(ipma, i + 2);
        u8(ipma, 2);
        u8(ipma, 0x80 | 1);   // the decoder configuration is essential
        u8(ipma, 2);
    }

    // The grid's own data: version, 16-bit sizes, rows and columns less one, output size.
    std::string izgara;
    u8(izgara, 0);
    u8(izgara, 0);
    u8(izgara, static_cast<unsigned>(satir - 1));
    u8(izgara, static_cast<unsigned>(sutun - 1));
    u16(izgara, static_cast<unsigned>(en));
    u16(izgara, static_cast<unsigned>(boy));

    // Every tile points at the same coded picture in mdat; the grid's data is in idat.
    const auto iloc = [&](std::uint32_t mdat_verisi) {
        std::string s;
        u8(s, 0x44);   // 4-byte offsets and lengths
        u8(s, 0x00);   // no base offset, no index
        u16(s, n + 1);
        // Method 1 counts the offset from the start of idat, method 0 from the start of the file.
        const auto ogre = [&](unsigned kimlik, unsigned yontem, std::uint32_t yer, std::uint32_t uzunluk) {
            u16(s, kimlik);
            u16(s, yontem);
            u16(s, 0);
            u16(s, 1);
            u32(s, yer);
            u32(s, uzunluk);
        };
        ogre(1, 1, 0, static_cast<std::uint32_t>(izgara.size()));
        for (unsigned i = 0; i < n; ++i)
            ogre(i + 2, 0, mdat_verisi, static_cast<std::uint32_t>(kare.veri.size()));
        return tam_kutu("iloc", 1, 0, s);
    };
    const auto meta = [&](std::uint32_t mdat_verisi) {
        return tam_kutu("meta", 0, 0,
                        tam_kutu("hdlr", 0, 0, hdlr) + tam_kutu("pitm", 0, 0, pitm) + tam_kutu("iinf", 0, 0, iinf) +
                            tam_kutu("iref", 0, 0, kutu("dimg", dimg)) +
                            kutu("iprp", ipco + tam_kutu("ipma", 0, 0, ipma)) + kutu("idat", izgara) +
                            iloc(mdat_verisi));
    };
    const std::string bas = kutu("ftyp", ftyp);
    // The offset field is four bytes wide whatever its value, so meta(0) is as long as the final
    // box. The last 8 skip the mdat header; nothing may be put between meta and mdat without being
    // added here.
    const std::uint32_t mdat_verisi = static_cast<std::uint32_t>(bas.size() + meta(0).size() + 8);
    dosya_yaz(hedef, bas + meta(mdat_verisi) + kutu("mdat", kare.veri));
}

} // namespace nurvela::test
