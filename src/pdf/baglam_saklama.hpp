#pragma once
// Where the calling thread keeps its clone of the base context (baglam.cpp): a
// thread_local on POSIX; on Windows a fiber-local slot whose callback drops the
// clone when the thread ends. MinGW's thread_local objects with destructors run
// those destructors from the thread's own teardown after the storage they read
// may already be gone (a call through a null pointer at thread exit, seen under
// Wine): Windows' own slots have no such order.

#include <mupdf/fitz.h>

namespace nurvela::pdf {

// The calling thread's clone; null before the first one. Sets `bitti` once the
// thread's teardown has dropped it (a handle released later uses the base).
fz_context* saklanan_baglam(bool& bitti);

// Keeps `ctx` as the calling thread's clone, dropped when the thread ends.
void baglami_sakla(fz_context* ctx);

} // namespace nurvela::pdf
