#include "pdf/opak.hpp"

#include "pdf/tutamak.hpp"

namespace nurvela::pdf {

// Each hands the pointer to a Tutamak, whose destructor drops it.
void MuBirak::operator()(pdf_document* p) const noexcept { BelgeTutamak t(p); }
void MuBirak::operator()(pdf_graft_map* p) const noexcept { AsiHaritasiTutamak t(p); }
void MuBirak::operator()(pdf_obj* p) const noexcept { NesneTutamak t(p); }
void MuBirak::operator()(fz_display_list* p) const noexcept { ListeTutamak t(p); }
void MuBirak::operator()(fz_font* p) const noexcept { FontTutamak t(p); }
void MuBirak::operator()(fz_image* p) const noexcept { ResimTutamak t(p); }
void MuBirak::operator()(fz_pixmap* p) const noexcept { PikselTutamak t(p); }

} // namespace nurvela::pdf
