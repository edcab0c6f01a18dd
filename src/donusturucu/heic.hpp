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

// libheif decodes an image whole; bigger ones would take more memory than a
// photo should (64 MP is 192 MB of RGB).
inline constexpr long long HEIC_MAKS_PIKSEL = 64'000'000;

} // namespace nurvela
