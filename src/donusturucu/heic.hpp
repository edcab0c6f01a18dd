#pragma once
// HEIC photos through libheif: every top-level image of the file is one frame,
// decoded to 8-bit RGB with the file's own rotation and mirroring applied.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include <vips/vips8>

struct heif_context;

namespace nurvela {

// A frame that libheif could not decode (the file opened, the image did not).
class HeifHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeicDosyasi {
public:
    // Throws DonusumHatasi "Resim açılamadı: …" when the file is no readable HEIC.
    explicit HeicDosyasi(const std::filesystem::path& yol);
    ~HeicDosyasi();
    HeicDosyasi(const HeicDosyasi&) = delete;
    HeicDosyasi& operator=(const HeicDosyasi&) = delete;

    int kare_sayisi() const { return static_cast<int>(kimlikler_.size()); }
    // Decodes top-level image `i`. Throws HeifHatasi when decoding fails and
    // DonusumHatasi for an image too large to decode whole.
    vips::VImage kare(int i) const;

private:
    heif_context* ctx_ = nullptr;
    std::vector<unsigned> kimlikler_;
};

// libheif decodes an image whole, in its own colour planes and then as RGB:
// converting a 200 MP photo peaks at about 1.2 GB. 2^28 px (16384 x 16384)
// admits phones' 108 and 200 MP photos in any aspect ratio; a file that claims
// more is refused before anything is decoded, since a few kB can declare a grid
// of any size. libheif's own limit, 32768 on each side, would let such a file
// ask for several GB.
inline constexpr long long HEIC_MAKS_PIKSEL = 16384LL * 16384;

constexpr bool heic_boyutu_uygun(long long en, long long boy)
{
    return en > 0 && boy > 0 && en * boy <= HEIC_MAKS_PIKSEL;
}

} // namespace nurvela
