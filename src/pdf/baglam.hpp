#pragma once
// MuPDF contexts. One process-wide base context with real locks; every thread that
// touches MuPDF gets its own clone on first use, dropped when the thread ends.
// This header and tutamak.hpp are the layer's inside: they include MuPDF, whose
// headers only the layer itself (and the tests' fixture makers) can see.
//
// mu() is the only bridge between MuPDF's setjmp errors and C++ exceptions:
// it runs a callable inside fz_try on this thread's context and rethrows a
// caught MuPDF error as PdfHatasi after the catch block has popped its level.
// The callable may contain MuPDF calls only: nothing with a destructor, no C++
// throw and no return out of the middle, or the context's error stack breaks.

#include "pdf/hata.hpp"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <type_traits>
#include <utility>

namespace nurvela::pdf {

// This thread's context (created on first use).
fz_context* baglam();

// MuPDF's warnings and error lines go nowhere unless switched on (for debugging).
void mupdf_uyarilarini_goster(bool goster);

[[noreturn]] void yakalanan_hatayi_firlat(fz_context* ctx);

template <class F>
auto mu(F&& f) -> decltype(f(std::declval<fz_context*>()))
{
    using R = decltype(f(std::declval<fz_context*>()));
    fz_context* ctx = baglam();
    if constexpr (std::is_void_v<R>) {
        fz_try(ctx) { f(ctx); }
        fz_catch(ctx) { yakalanan_hatayi_firlat(ctx); }
    } else {
        static_assert(std::is_trivially_copyable_v<R>, "mu() returns plain values and pointers only");
        R sonuc{};
        fz_var(sonuc);
        fz_try(ctx) { sonuc = f(ctx); }
        fz_catch(ctx) { yakalanan_hatayi_firlat(ctx); }
        return sonuc;
    }
}

} // namespace nurvela::pdf
