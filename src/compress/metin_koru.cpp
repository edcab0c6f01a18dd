// Keeping the text: the document stays as it is and only its images are re-encoded
// as JPEG where that makes them smaller.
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

#include "compress/jpeg.hpp"
#include "compress/kaynak.hpp"
#include "compress/paralel.hpp"
#include "compress/resimler.hpp"
#include "compress/sikistirma.hpp"
#include "ortak/dosya.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace nurvela {
namespace {

struct YeniResim {
    int num = 0;
    std::size_t eski_boy = 0; // the stream as stored now
    Jpeg jpeg;                // empty: leave the image as it is
};

bool degistirilebilir(const pdf::Belge& belge, int num)
{
    pdf::NesneTutamak ref(pdf::mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), num, 0); }));
    return pdf::mu([&](fz_context* c) {
        pdf_obj* o = ref.get();
        if (!pdf_is_stream(c, o) || pdf_dict_get_bool(c, o, PDF_NAME(ImageMask)))
            return false;
        if (pdf_is_array(c, pdf_dict_get(c, o, PDF_NAME(Mask))))
            return false; // colour key: re-encoded colours would no longer match it
        if (pdf_dict_get_int(c, o, PDF_NAME(SMaskInData)) != 0)
            return false;
        pdf_obj* yumusak = pdf_dict_get(c, o, PDF_NAME(SMask));
        if (yumusak && pdf_dict_get(c, yumusak, PDF_NAME(Matte)))
            return false; // pre-blended: image and mask must keep one size and the same colours
        return true;
    });
}

// A plain JPEG in DeviceRGB or DeviceGray, with nothing that changes how its
// pixels are read: its stored bytes go to libvips as they are, which decodes them
// at a reduced size straight away. Anything else is decoded by MuPDF.
bool duz_jpeg_mi(const pdf::Belge& belge, int num)
{
    pdf::NesneTutamak ref(pdf::mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), num, 0); }));
    return pdf::mu([&](fz_context* c) {
        pdf_obj* o = ref.get();
        pdf_obj* filtre = pdf_dict_get(c, o, PDF_NAME(Filter));
        if (pdf_is_array(c, filtre) && pdf_array_len(c, filtre) == 1)
            filtre = pdf_array_get(c, filtre, 0);
        pdf_obj* renk = pdf_dict_get(c, o, PDF_NAME(ColorSpace));
        return pdf_name_eq(c, filtre, PDF_NAME(DCTDecode)) &&
               (pdf_name_eq(c, renk, PDF_NAME(DeviceRGB)) || pdf_name_eq(c, renk, PDF_NAME(DeviceGray))) &&
               !pdf_dict_get(c, o, PDF_NAME(Decode)) && !pdf_dict_get(c, o, PDF_NAME(DecodeParms)) &&
               pdf_dict_get_int(c, o, PDF_NAME(BitsPerComponent)) == 8;
    });
}

Jpeg mupdf_ile_kodla(const pdf::ResimTutamak& resim, int kalite, int max_px)
{
    // Asking for the final size lets MuPDF decode a JPEG at a half or a quarter.
    const int en = resim->w, boy = resim->h;
    const double olcek = std::min(1.0, static_cast<double>(max_px) / std::max(en, boy));
    fz_matrix ctm = fz_scale(std::max(1.0, std::round(en * olcek)), std::max(1.0, std::round(boy * olcek)));
    pdf::PikselTutamak piksel(pdf::mu([&](fz_context* c) {
        return fz_get_pixmap_from_image(c, resim.get(), nullptr, &ctm, nullptr, nullptr);
    }));
    fz_context* c = pdf::baglam();
    if (fz_pixmap_alpha(c, piksel.get()))
        return {}; // transparency inside the pixels: a JPEG cannot carry it
    fz_colorspace* renk = fz_pixmap_colorspace(c, piksel.get());
    const bool gri = renk && fz_colorspace_type(c, renk) == FZ_COLORSPACE_GRAY;
    fz_colorspace* hedef_renk = gri ? fz_device_gray(c) : fz_device_rgb(c);
    if (renk != hedef_renk)
        piksel = pdf::PikselTutamak(pdf::mu([&](fz_context* c) {
            return fz_convert_pixmap(c, piksel.get(), hedef_renk, nullptr, nullptr, fz_default_color_params, 0);
        }));
    return jpeg_kodla(fz_pixmap_samples(c, piksel.get()), fz_pixmap_width(c, piksel.get()),
                      fz_pixmap_height(c, piksel.get()), gri ? 1 : 3, fz_pixmap_stride(c, piksel.get()), kalite,
                      max_px);
}

// Everything but the writing back happens here; any failure leaves the image alone.
YeniResim yeniden_kodla(const pdf::Belge& belge, std::mutex& belge_kilidi, int num, int kalite, int max_px)
{
    YeniResim y;
    y.num = num;
    try {
        pdf::TamponTutamak ham;  // the stored JPEG, on the direct path
        pdf::ResimTutamak resim; // otherwise MuPDF's image
        {
            std::lock_guard kilit(belge_kilidi);
            if (!degistirilebilir(belge, num))
                return y;
            if (duz_jpeg_mi(belge, num)) {
                ham = pdf::TamponTutamak(
                    pdf::mu([&](fz_context* c) { return pdf_load_raw_stream_number(c, belge.pdf(), num); }));
                y.eski_boy = fz_buffer_storage(pdf::baglam(), ham.get(), nullptr);
            } else {
                const auto boy = ham_akis_boyu(belge, num);
                if (!boy)
                    return y;
                y.eski_boy = *boy;
                pdf::NesneTutamak ref(pdf::mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), num, 0); }));
                resim = pdf::ResimTutamak(pdf::mu([&](fz_context* c) { return pdf_load_image(c, belge.pdf(), ref.get()); }));
            }
        }
        // From here on only the image's own copy of its data is read, not the document.
        if (ham) {
            unsigned char* veri = nullptr;
            const std::size_t n = fz_buffer_storage(pdf::baglam(), ham.get(), &veri);
            y.jpeg = jpeg_yeniden_kodla(veri, n, kalite, max_px);
        } else {
            y.jpeg = mupdf_ile_kodla(resim, kalite, max_px);
        }
    } catch (const std::exception&) {
        y.jpeg = {};
    }
    return y;
}

void yerine_koy(pdf::Belge& belge, const YeniResim& y)
{
    pdf::TamponTutamak veri(pdf::mu([&](fz_context* c) {
        return fz_new_buffer_from_copied_data(c, y.jpeg.veri.data(), y.jpeg.veri.size());
    }));
    pdf::NesneTutamak ref(pdf::mu([&](fz_context* c) { return pdf_new_indirect(c, belge.pdf(), y.num, 0); }));
    pdf::mu([&](fz_context* c) {
        pdf_obj* o = ref.get();
        pdf_update_stream(c, belge.pdf(), o, veri.get(), 1);
        pdf_dict_put(c, o, PDF_NAME(Filter), PDF_NAME(DCTDecode));
        pdf_dict_del(c, o, PDF_NAME(DecodeParms));
        pdf_dict_del(c, o, PDF_NAME(Decode));
        pdf_dict_del(c, o, PDF_NAME(DL));
        pdf_dict_put_int(c, o, PDF_NAME(Width), y.jpeg.en);
        pdf_dict_put_int(c, o, PDF_NAME(Height), y.jpeg.boy);
        pdf_dict_put_int(c, o, PDF_NAME(BitsPerComponent), 8);
        pdf_dict_put(c, o, PDF_NAME(ColorSpace), y.jpeg.bant == 1 ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
    });
}

} // namespace

void sikistir_metin_koru(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, int kalite,
                         int max_px)
{
    // Saving with duplicate removal reads every stream many times over.
    pdf::Belge belge = kaynak_ac(kaynak, true);
    std::mutex belge_kilidi;

    // Every image once, however many pages use it.
    std::vector<int> resimler;
    std::set<int> gorulen;
    try {
        const int n = belge.sayfa_sayisi();
        for (int i = 0; i < n; ++i)
            for (int num : sayfa_resimleri(belge, i))
                if (gorulen.insert(num).second)
                    resimler.push_back(num);
    } catch (const pdf::PdfHatasi&) {
        throw SikistirmaHatasi("PDF okunamadı: " + utf8(kaynak.filename()));
    }

    sirali_paralel<YeniResim>(
        static_cast<int>(resimler.size()),
        [&](int k) { return yeniden_kodla(belge, belge_kilidi, resimler[k], kalite, max_px); },
        [&](int, YeniResim&& y) {
            if (y.jpeg.veri.empty() || y.jpeg.veri.size() >= y.eski_boy)
                return;
            std::lock_guard kilit(belge_kilidi);
            try {
                yerine_koy(belge, y);
            } catch (const pdf::PdfHatasi&) {
                // left as it was
            }
        });
    hedefe_kaydet(belge, hedef);
}

} // namespace nurvela
