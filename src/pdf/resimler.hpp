#pragma once
// The images of a document as objects: which a page uses, what their dictionaries
// say, their stored bytes, and putting a JPEG in an image's place. Decoding an
// image's pixels is Resim's (resim.hpp).

#include "pdf/belge.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace nurvela::pdf {

// Object numbers of the images a page uses: every image XObject of its resources
// and of the forms it draws, at any depth, each object once, in the order found.
std::vector<int> sayfa_resimleri(const Belge& belge, int sayfa);

// What an image's dictionary says, read without decoding anything.
struct ResimSozlugu {
    bool akis = false;                 // the object is a stream at all
    int en = 0, boy = 0;               // /Width and /Height
    int bit = 0;                       // /BitsPerComponent (0 when absent, as for JPX)
    bool sablon_maske = false;         // /ImageMask true: a stencil painted in the fill colour
    bool renk_anahtari = false;        // /Mask is an array: colours masked by key
    bool veride_alfa = false;          // /SMaskInData: alpha inside the JPX data
    bool onceden_karistirilmis = false; // its /SMask has /Matte: colours pre-blended with the mask
    // The stream is a JPEG file as it is: DCTDecode alone, DeviceRGB or DeviceGray,
    // 8 bits, no /Decode and no /DecodeParms.
    bool duz_jpeg = false;
    // The stream is JPEG-coded (DCTDecode alone), in whatever colour space.
    bool jpeg_kodlu = false;
};
ResimSozlugu resim_sozlugu(const Belge& belge, int num);

// The object's stream as it is stored (still encoded). Throws when it cannot be read.
std::vector<std::uint8_t> ham_akis(const Belge& belge, int num);

// Length of the stored stream; nothing when the stream cannot be read.
std::optional<std::size_t> ham_akis_boyu(const Belge& belge, int num);

// Replaces image `num` by a baseline JPEG of en x boy pixels with `bant` bands
// (1 grey, 3 RGB): the bytes are stored as they are under DCTDecode, and the
// dictionary says so (its old filters' parameters, /Decode and /DL go). Its masks
// stay.
void resmi_degistir(Belge& belge, int num, const std::uint8_t* jpeg, std::size_t boyut, int en, int boy, int bant);

} // namespace nurvela::pdf
