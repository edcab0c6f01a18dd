#pragma once
// Inside the document-photo module: where the sheet of paper is in a photo.

#include "donusturucu/belge_modulu.hpp"

#include <optional>

namespace nurvela {

// The largest convex quadrilateral whose sides stand out from what surrounds
// them, brighter inside than out, and which the outline found fills closely. A
// photo where no candidate passes (a landscape, a face, a sheet that fills the
// frame) gives nothing: the photo is never cropped on a guess.
std::optional<Koseler> sayfa_bul(const GriResim& foto);

} // namespace nurvela
