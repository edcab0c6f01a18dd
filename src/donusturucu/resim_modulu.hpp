#pragma once
// The image code (libvips, libheif and the ninety-odd libraries they pull in)
// lives in a module of its own, loaded on the first image: a job that decodes no
// image never pays for loading them. The module holds no MuPDF (the PDF layer is
// a static archive, and two copies in one process would not share their state):
// what crosses is pixels and encoded bytes, and the programs make the pages.
//
// Where modules are not used (Windows), the same table is linked in and called
// directly.

#include "donusturucu/gri_resim.hpp"
#include "donusturucu/jpeg.hpp"
#include "donusturucu/resim_boyutu.hpp"
#include "ortak/modul.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace nurvela {

// One frame of an image file, as the page it becomes.
struct ResimKaresi {
    Jpeg jpeg;
    SayfaBoyutu sayfa;
};
using KareAlici = std::function<void(ResimKaresi&&)>;

using GriKareAlici = std::function<void(const GriResim&)>;

// Raised whenever the table below changes.
inline constexpr std::uint32_t RESIM_MODULU_SURUMU = 2;

// The module's functions. Failures travel as the same exceptions the code threw
// before it moved into the module (DonusumHatasi, std::runtime_error).
struct ResimModulu {
    ModulBasligi baslik;
    // Starts libvips, once for the process (vips.hpp); throws when it cannot.
    void (*vips_hazirla)();
    // Starts libheif; whether it can decode HEIC (it needs its HEVC decoder).
    bool (*heic_hazirla)();
    // Decodes every frame of the image file and hands each to `al`, in order, one
    // at a time. Throws DonusumHatasi for a file that cannot be opened or decoded.
    void (*kareler)(const std::filesystem::path& kaynak, bool heic, const KareAlici& al);
    // The same frames as grey pixels, at the size their pages get (the 4000 px
    // cap), for work on the picture itself (straightening a document photo).
    void (*gri_kareler)(const std::filesystem::path& kaynak, bool heic, const GriKareAlici& al);
    // As jpeg.hpp.
    Jpeg (*jpeg_kodla)(const std::uint8_t* piksel, int en, int boy, int bant, std::ptrdiff_t adim, int kalite,
                       int max_px);
    Jpeg (*jpeg_yeniden_kodla)(const std::uint8_t* jpeg, std::size_t boyut, int kalite, int max_px);
    // How many threads libvips gives one operation, and setting it.
    int (*es_zamanlilik)();
    void (*es_zamanlilik_ayarla)(int);
    // Releases libvips' state of the calling thread, at the end of a worker.
    void (*is_parcacigi_bitti)();
};

// The module, loaded on the first call (from any thread) and kept for the life
// of the process; found as ortak/modul.hpp says. Throws DonusumHatasi "Resim desteği yüklenemedi: <reason>" on every
// call when it could not be loaded.
const ResimModulu& resim_modulu();

// Whether the module is where resim_modulu() looks, without loading it: throws the
// same DonusumHatasi when no copy is there. Linked in, it is always there.
void resim_modulu_var_mi();

} // namespace nurvela

// The module's one entry point: the table's header.
extern "C" const nurvela::ModulBasligi* nurvela_resim_modulu();
