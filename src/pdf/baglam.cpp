#include "pdf/baglam.hpp"

#include "pdf/baglam_saklama.hpp"

#include <atomic>
#include <mutex>
#include <string>

namespace nurvela::pdf {
namespace {

std::atomic<bool> uyarilar_acik{false};

void mesaj_yaz(void*, const char* mesaj)
{
    if (uyarilar_acik.load(std::memory_order_relaxed))
        std::fprintf(stderr, "mupdf: %s\n", mesaj);
}

struct Kilitler {
    std::mutex m[FZ_LOCK_MAX];
    fz_locks_context lc{this, &Kilitler::kilitle, &Kilitler::birak};

    static void kilitle(void* k, int i) { static_cast<Kilitler*>(k)->m[i].lock(); }
    static void birak(void* k, int i) { static_cast<Kilitler*>(k)->m[i].unlock(); }
};

void sessizlestir(fz_context* ctx)
{
    fz_set_warning_callback(ctx, mesaj_yaz, nullptr);
    fz_set_error_callback(ctx, mesaj_yaz, nullptr);
}

// The store of decoded images, fonts and parsed objects that every clone shares.
// MuPDF's default of 256 MB held ten decoded pages of a 300 dpi scan that a
// rasterizing worker never draws again; a few tens of MB keep what one page of
// each worker needs, and the glyphs and fonts text pages reuse.
constexpr std::size_t DEPO_SINIRI = 32u << 20;

// The base context lives as long as the process: documents may still be held
// by objects that are destroyed late, and it must outlive every clone.
fz_context* taban()
{
    static Kilitler* kilitler = new Kilitler;
    static fz_context* ctx = [] {
        fz_context* c = fz_new_context(nullptr, &kilitler->lc, DEPO_SINIRI);
        if (!c)
            throw PdfHatasi("cannot create MuPDF context");
        sessizlestir(c);
        fz_try(c) { fz_register_document_handlers(c); }
        fz_catch(c) { yakalanan_hatayi_firlat(c); }
        return c;
    }();
    return ctx;
}

} // namespace

fz_context* baglam()
{
    bool bitti = false;
    fz_context* ctx = saklanan_baglam(bitti);
    if (bitti)
        return taban(); // a handle dropped during thread or process teardown
    if (!ctx) {
        ctx = fz_clone_context(taban());
        if (!ctx)
            throw PdfHatasi("cannot clone MuPDF context");
        sessizlestir(ctx);
        baglami_sakla(ctx);
    }
    return ctx;
}

void mupdf_uyarilarini_goster(bool goster)
{
    uyarilar_acik.store(goster, std::memory_order_relaxed);
}

void yakalanan_hatayi_firlat(fz_context* ctx)
{
    const int kod = fz_caught(ctx);
    throw PdfHatasi(fz_caught_message(ctx), kod);
}

} // namespace nurvela::pdf
