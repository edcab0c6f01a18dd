#include "donusturucu/alt_kume.hpp"

#include "ortak/dosya.hpp"

#include <hb-subset.h>

#include <memory>
#include <stdexcept>

namespace nurvela {
namespace {

template <class T, void (*Birak)(T*)>
struct HbSil {
    void operator()(T* p) const { Birak(p); }
};
template <class T, void (*Birak)(T*)>
using HbPtr = std::unique_ptr<T, HbSil<T, Birak>>;

} // namespace

std::string yazi_tipi_alt_kumesi(const std::filesystem::path& yol, std::u32string_view karakterler)
{
    const HbPtr<hb_blob_t, hb_blob_destroy> dosya(hb_blob_create_from_file_or_fail(utf8(yol).c_str()));
    if (!dosya)
        throw std::runtime_error("yazı tipi okunamadı: " + utf8(yol));
    const HbPtr<hb_face_t, hb_face_destroy> yuz(hb_face_create(dosya.get(), 0));
    const HbPtr<hb_subset_input_t, hb_subset_input_destroy> girdi(hb_subset_input_create_or_fail());
    if (!girdi)
        throw std::runtime_error("HarfBuzz alt küme girdisi kurulamadı");
    hb_set_t* kodlar = hb_subset_input_unicode_set(girdi.get());
    for (const char32_t c : karakterler)
        hb_set_add(kodlar, c);
    hb_subset_input_set_flags(girdi.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);

    const HbPtr<hb_face_t, hb_face_destroy> alt(hb_subset_or_fail(yuz.get(), girdi.get()));
    if (!alt)
        throw std::runtime_error("yazı tipi küçültülemedi: " + utf8(yol));
    const HbPtr<hb_blob_t, hb_blob_destroy> sonuc(hb_face_reference_blob(alt.get()));
    unsigned int uzunluk = 0;
    const char* veri = hb_blob_get_data(sonuc.get(), &uzunluk);
    if (!veri || uzunluk == 0)
        throw std::runtime_error("yazı tipi küçültülemedi: " + utf8(yol));
    return std::string(veri, uzunluk);
}

} // namespace nurvela
