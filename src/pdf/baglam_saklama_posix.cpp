#include "pdf/baglam_saklama.hpp"

namespace nurvela::pdf {
namespace {

struct IsParcacigiBaglami {
    fz_context* ctx = nullptr;
    ~IsParcacigiBaglami();
};

// Trivially destructible, so it can be read even while the thread is ending.
thread_local bool baglam_bitti = false;
thread_local IsParcacigiBaglami is_parcacigi;

IsParcacigiBaglami::~IsParcacigiBaglami()
{
    baglam_bitti = true;
    if (ctx)
        fz_drop_context(ctx);
}

} // namespace

fz_context* saklanan_baglam(bool& bitti)
{
    bitti = baglam_bitti;
    return bitti ? nullptr : is_parcacigi.ctx;
}

void baglami_sakla(fz_context* ctx)
{
    is_parcacigi.ctx = ctx;
}

} // namespace nurvela::pdf
