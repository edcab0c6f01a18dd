// nurvela-onar's bounds on POSIX systems: resource limits on its own process.

#include "pdf/onar_sinir.hpp"

#include <sys/resource.h>

// AddressSanitizer reserves terabytes of address space up front: under it (the
// fuzzing build) the memory bound is left to the fuzzer's own limit.
#if defined(__SANITIZE_ADDRESS__)
#define NURVELA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NURVELA_ASAN 1
#endif
#endif

namespace nurvela::pdf {
namespace {

void sinirla(int kaynak, std::uintmax_t deger)
{
    const rlimit r{static_cast<rlim_t>(deger), static_cast<rlim_t>(deger)};
    setrlimit(kaynak, &r);
}

} // namespace

void kendini_sinirla(std::uintmax_t bellek, std::uintmax_t saniye, std::uintmax_t yazma)
{
#ifndef NURVELA_ASAN
    if (bellek)
        sinirla(RLIMIT_AS, bellek);
#else
    (void)bellek;
#endif
    if (saniye)
        sinirla(RLIMIT_CPU, saniye);
    if (yazma)
        sinirla(RLIMIT_FSIZE, yazma);
    sinirla(RLIMIT_CORE, 0); // a crash on a hostile file leaves no core dump behind
}

} // namespace nurvela::pdf
