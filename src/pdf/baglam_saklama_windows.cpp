#include "pdf/baglam_saklama.hpp"

#include <windows.h>

namespace nurvela::pdf {
namespace {

// A plain thread-local slot (no destructor, valid until the thread is gone):
// whether the thread's clone was dropped.
DWORD bitti_yuvasi()
{
    static const DWORD yuva = TlsAlloc();
    return yuva;
}

void WINAPI birak(void* ctx)
{
    if (!ctx)
        return;
    TlsSetValue(bitti_yuvasi(), reinterpret_cast<void*>(1));
    fz_drop_context(static_cast<fz_context*>(ctx));
}

// The clone's slot; Windows calls `birak` with its value when the thread ends.
DWORD baglam_yuvasi()
{
    static const DWORD yuva = FlsAlloc(birak);
    return yuva;
}

} // namespace

fz_context* saklanan_baglam(bool& bitti)
{
    bitti = TlsGetValue(bitti_yuvasi()) != nullptr;
    return bitti ? nullptr : static_cast<fz_context*>(FlsGetValue(baglam_yuvasi()));
}

void baglami_sakla(fz_context* ctx)
{
    FlsSetValue(baglam_yuvasi(), ctx);
}

} // namespace nurvela::pdf
