#include "compress/paralel.hpp"

#include "donusturucu/vips.hpp"

#include <vips/vips.h>

#include <mutex>

namespace nurvela {

int is_parcacigi_sayisi()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

namespace {

std::mutex ortam_kilidi;
int ortam_sayisi = 0;     // pipelines running now, on any thread
int eski_es_zamanlilik = 0; // libvips' setting before the first of them

} // namespace

IsciOrtami::IsciOrtami()
{
    vips_hazirla();
    std::lock_guard kilit(ortam_kilidi);
    if (ortam_sayisi++ == 0) {
        eski_es_zamanlilik = vips_concurrency_get();
        vips_concurrency_set(1);
    }
}

IsciOrtami::~IsciOrtami()
{
    std::lock_guard kilit(ortam_kilidi);
    if (--ortam_sayisi == 0)
        vips_concurrency_set(eski_es_zamanlilik);
}

void is_parcacigi_bitti()
{
    vips_thread_shutdown();
}

} // namespace nurvela
