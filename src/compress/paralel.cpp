/*
 * Counts the running pipelines under one lock, so that libvips' thread setting is lowered by the
 * first and restored by the last.
 */
#include "compress/paralel.hpp"

#include "donusturucu/resim_modulu.hpp"

#include <mutex>

namespace nurvela {

int is_parcacigi_sayisi()
{
    const unsigned n = std::thread::hardware_concurrency();
    // The standard lets hardware_concurrency return 0 when the count is unknown.
    return n == 0 ? 1 : static_cast<int>(n);
}

namespace {

std::mutex ortam_kilidi;
int ortam_sayisi = 0;     // pipelines running now, on any thread
int eski_es_zamanlilik = 0; // libvips' setting before the first of them

} // namespace

IsciOrtami::IsciOrtami()
{
    const ResimModulu& resim = resim_modulu();
    resim.vips_hazirla();
    std::lock_guard kilit(ortam_kilidi);
    // A second, overlapping pipeline must not save here: it would read the 1 set by the first.
    if (ortam_sayisi++ == 0) {
        eski_es_zamanlilik = resim.es_zamanlilik();
        resim.es_zamanlilik_ayarla(1);
    }
}

IsciOrtami::~IsciOrtami()
{
    std::lock_guard kilit(ortam_kilidi);
    if (--ortam_sayisi == 0)
        resim_modulu().es_zamanlilik_ayarla(eski_es_zamanlilik);
}

void is_parcacigi_bitti()
{
    resim_modulu().is_parcacigi_bitti();
}

} // namespace nurvela
