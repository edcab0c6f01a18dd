// nurvela-onar's bounds on Windows: the caller's child-process runner places it in
// a job object that ends it when its time is up; the job object is also where a
// memory bound belongs (JOB_OBJECT_LIMIT_PROCESS_MEMORY), which that runner does
// not set yet. Nothing to do in the process itself.

#include "pdf/onar_sinir.hpp"

namespace nurvela::pdf {

void kendini_sinirla(std::uintmax_t, std::uintmax_t, std::uintmax_t) {}

} // namespace nurvela::pdf
