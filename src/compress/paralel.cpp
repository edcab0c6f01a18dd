#include "compress/paralel.hpp"

#include "donusturucu/vips.hpp"

#include <vips/vips.h>

namespace nurvela {

int is_parcacigi_sayisi()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

void is_parcaciklari_hazirla()
{
    vips_hazirla();
}

void is_parcacigi_bitti()
{
    vips_thread_shutdown();
}

} // namespace nurvela
