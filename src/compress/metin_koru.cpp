// Keeping the text: the document stays as it is and only its images are re-encoded
// as JPEG where that makes them smaller (no finer than the page draws them; a JPEG
// that keeps its size is not encoded again), and fonts embedded whole are cut to the
// glyphs the pages draw; the file is then written as compactly as qpdf can
// (pdf/sikilastir.hpp).
//
// The pixels are decoded by MuPDF, the same decoder that draws the page, so the
// /Decode array, indexed, CMYK, ICC-based and other colour spaces and 1-bit or
// fax-coded data come out as the page shows them; converted to RGB (or kept grey)
// they then look the same under the new plain colour space. Images whose look
// depends on more than their pixels (stencil masks, colour-key masks, alpha kept
// in the data, pre-blended soft masks) are left as they are.
//
// The images are independent: each is read under the document's lock, decoded,
// scaled and encoded on every core, and written back under the lock.

#include "donusturucu/jpeg.hpp"
#include "donusturucu/metin_modulu.hpp"
#include "donusturucu/resim_modulu.hpp"
#include "compress/ayni_dosya.hpp"
#include "compress/kaynak.hpp"
#include "compress/paralel.hpp"
#include "compress/sikistirma.hpp"
#include "compress/sonuc_denetimi.hpp"
#include "ortak/dosya.hpp"
#include "pdf/cizim_olcusu.hpp"
#include "pdf/font_kirp.hpp"
#include "pdf/resim.hpp"
#include "pdf/resimler.hpp"
#include "pdf/sikilastir.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <system_error>

namespace nurvela {
namespace {

struct YeniResim {
    int num = 0;
    std::size_t eski_boy = 0; // the stream as stored now
    Jpeg jpeg;                // empty: leave the image as it is
};

// An image drawn small keeps this many pixels an inch where it is drawn largest:
// what a full A4 page at the mode's longest side (1600 px, 137 dpi) already shows.
constexpr double EN_AZ_DPI = 150;
constexpr double SINIR_KATI = 1.5;

// Text and line art scanned at 1 bit take a hundredth of a bit a pixel or so
// (a page at 300 dpi in 10-40 kB); a dithered photo half a bit or more.
constexpr double BIR_BIT_CIZIM = 1.0 / 16;

// Smaller images (icons, logos, bullets) are left alone: they weigh next to
// nothing, and JPEG blurs the sharp edges they are usually made of.
constexpr long EN_AZ_PIKSEL = 4096;

// Saving with duplicate removal compares, byte by byte and each time from the
// file, every two streams whose dictionaries are equal: a small file is cheaper
// to read into memory first. A large one, a scan, stays on disk: its images are
// replaced anyway, and a copy in memory would double what the work holds.
constexpr std::uintmax_t BELLEKTE_EN_COK = 16u << 20;

bool bellekte_acilir(const std::filesystem::path& kaynak)
{
    std::error_code ec;
    const std::uintmax_t boyut = std::filesystem::file_size(kaynak, ec);
    return !ec && boyut <= BELLEKTE_EN_COK;
}

bool degistirilebilir(const pdf::ResimSozlugu& s)
{
    // A colour key would no longer match re-encoded colours; pre-blended colours
    // need image and mask to keep one size and the same values.
    return s.akis && static_cast<long>(s.en) * s.boy >= EN_AZ_PIKSEL && !s.sablon_maske && !s.renk_anahtari &&
           !s.veride_alfa && !s.onceden_karistirilmis;
}

Jpeg mupdf_ile_kodla(const pdf::Resim& resim, int kalite, int max_px)
{
    // Asking for the final size lets MuPDF decode a JPEG at a half or a quarter.
    const int en = resim.en(), boy = resim.boy();
    const double olcek = std::min(1.0, static_cast<double>(max_px) / std::max(en, boy));
    const auto piksel = resim.gri_ya_da_rgb(static_cast<int>(std::max(1.0, std::round(en * olcek))),
                                            static_cast<int>(std::max(1.0, std::round(boy * olcek))));
    if (!piksel)
        return {}; // transparency inside the pixels: a JPEG cannot carry it
    return jpeg_kodla(piksel->veri(), piksel->en(), piksel->boy(), piksel->bant(), piksel->adim(), kalite, max_px);
}

// The longest side an image needs: enough for EN_AZ_DPI where it is drawn largest
// (`olcu`: points a pixel covers there; 0 when no page was seen drawing it), and
// never more than `max_px`. A 1-bit image keeps `max_px`: its tones are its
// dithering, which fewer pixels would average otherwise than a reader does.
int gereken_kenar(const pdf::ResimSozlugu& s, float olcu, int max_px)
{
    if (olcu <= 0 || s.bit == 1)
        return max_px;
    // Drawn at under SINIR_KATI times EN_AZ_DPI, an image keeps its pixels: a small
    // gain does not pay for resampling a sharp chart or turning it into a JPEG.
    const double dpi = 72.0 / olcu;
    if (dpi <= EN_AZ_DPI * SINIR_KATI)
        return max_px;
    const double kenar = std::ceil(std::max(s.en, s.boy) * static_cast<double>(olcu) * EN_AZ_DPI / 72.0);
    return static_cast<int>(std::clamp(kenar, 1.0, static_cast<double>(max_px)));
}

// An image that may change, with the longest side it needs.
struct Aday {
    int num = 0;
    pdf::ResimSozlugu sozluk;
    int kenar = 0;
};

// Read from the image's dictionary alone, before any work starts: nothing when
// re-encoding could not change the image or would only cost it sharpness.
std::optional<Aday> aday(const pdf::Belge& belge, int num, float olcu, int max_px)
{
    try {
        Aday a{num, pdf::resim_sozlugu(belge, num), 0};
        if (!degistirilebilir(a.sozluk))
            return std::nullopt;
        a.kenar = gereken_kenar(a.sozluk, olcu, max_px);
        // A JPEG that keeps its size keeps its bytes: a second generation at the
        // mode's quality saves bytes but costs more sharpness than readers of the
        // same page by other tools lose (they pass such JPEGs through).
        if (a.sozluk.jpeg_kodlu && std::max(a.sozluk.en, a.sozluk.boy) <= a.kenar)
            return std::nullopt;
        // A 1-bit image stored in under BIR_BIT_CIZIM bits a pixel is line art (text,
        // forms, drawings): it stays sharp as it is, and its JPEG, blurred, would
        // rarely be smaller. Dithered photos take far more and become JPEGs.
        if (a.sozluk.bit == 1) {
            const auto boy = pdf::ham_akis_boyu(belge, num);
            if (boy && static_cast<double>(*boy) * 8 < BIR_BIT_CIZIM * a.sozluk.en * static_cast<double>(a.sozluk.boy))
                return std::nullopt;
        }
        return a;
    } catch (const pdf::PdfHatasi&) {
        return std::nullopt;
    }
}

// Everything but the writing back happens here; any failure leaves the image alone.
YeniResim yeniden_kodla(const pdf::Belge& belge, std::mutex& belge_kilidi, const Aday& a, int kalite)
{
    YeniResim y;
    y.num = a.num;
    try {
        // A plain JPEG's stored bytes go to libvips as they are, which decodes them
        // at a reduced size straight away; anything else is decoded by MuPDF.
        std::vector<std::uint8_t> ham;
        std::optional<pdf::Resim> resim;
        {
            std::lock_guard kilit(belge_kilidi);
            if (a.sozluk.duz_jpeg) {
                ham = pdf::ham_akis(belge, a.num);
                y.eski_boy = ham.size();
            } else {
                const auto boy = pdf::ham_akis_boyu(belge, a.num);
                if (!boy)
                    return y;
                y.eski_boy = *boy;
                resim = pdf::Resim::yukle(belge, a.num);
            }
        }
        // From here on only the image's own copy of its data is read, not the document.
        y.jpeg = resim ? mupdf_ile_kodla(*resim, kalite, a.kenar)
                       : jpeg_yeniden_kodla(ham.data(), ham.size(), kalite, a.kenar);
    } catch (const std::exception&) {
        y.jpeg = {};
    }
    return y;
}

} // namespace

void sikistir_metin_koru(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, int kalite,
                         int max_px)
{
    hedef_kaynak_olmasin(kaynak, hedef);
    pdf::Belge belge = kaynak_ac(kaynak, bellekte_acilir(kaynak));
    std::mutex belge_kilidi;

    // Every image once, however many pages use it, and the largest it is drawn at.
    std::vector<int> resimler;
    std::map<int, float> olcu;
    int n = 0;
    try {
        const pdf::SayfaHaritasi harita(belge);
        n = belge.sayfa_sayisi();
        for (int i = 0; i < n; ++i) {
            const std::vector<int> sayfadakiler = pdf::sayfa_resimleri(belge, i);
            if (sayfadakiler.empty())
                continue;
            const std::vector<float> o = pdf::cizim_olculeri(belge, i, sayfadakiler);
            for (std::size_t k = 0; k < sayfadakiler.size(); ++k) {
                const auto [yer, yeni] = olcu.emplace(sayfadakiler[k], o[k]);
                if (yeni)
                    resimler.push_back(sayfadakiler[k]);
                else
                    yer->second = std::max(yer->second, o[k]);
            }
        }
    } catch (const pdf::PdfHatasi&) {
        throw SikistirmaHatasi("PDF okunamadı: " + utf8(kaynak.filename()));
    }

    std::vector<Aday> adaylar;
    for (int num : resimler)
        if (auto a = aday(belge, num, olcu.at(num), max_px))
            adaylar.push_back(std::move(*a));

    // Each image's failure leaves it as it was: an image module that cannot be
    // loaded fails the file instead, before it could pass for done. It is loaded
    // only for an image to encode (loading it takes about a tenth of a second).
    if (!adaylar.empty())
        resim_modulu();
    sirali_paralel<YeniResim>(
        static_cast<int>(adaylar.size()),
        [&](int k) { return yeniden_kodla(belge, belge_kilidi, adaylar[k], kalite); },
        [&](int, YeniResim&& y) {
            if (y.jpeg.veri.empty() || y.jpeg.veri.size() >= y.eski_boy)
                return;
            std::lock_guard kilit(belge_kilidi);
            try {
                pdf::resmi_degistir(belge, y.num, y.jpeg.veri.data(), y.jpeg.veri.size(), y.jpeg.en, y.jpeg.boy,
                                    y.jpeg.bant);
            } catch (const pdf::PdfHatasi&) {
                // left as it was
            }
        });
    // Whole embedded fonts cut to the glyphs the pages draw; a failure leaves them
    // whole. The text module (HarfBuzz's subsetter) is loaded only for a font to cut.
    try {
        pdf::gomulu_fontlari_kirp(belge, [](std::string_view font, const std::vector<unsigned>& glifler) {
            return metin_modulu().glif_alt_kume(font, glifler);
        });
    } catch (const pdf::PdfHatasi&) {
    }
    hedefe_kaydet(belge, hedef);
    // Object streams, the strongest deflate, no thumbnails or unused resources.
    pdf::sikilastir(hedef);
    sonucu_denetle(hedef, n);
}

} // namespace nurvela
