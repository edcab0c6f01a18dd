#pragma once
// How large a page draws its images: found by running the page through a device
// that only notes, for each image it is asked to draw, how many points one pixel
// of the image covers there. An image drawn small needs fewer pixels than it has.

#include "pdf/belge.hpp"

#include <vector>

namespace nurvela::pdf {

// For each object number in `resimler` (images of page `sayfa`, as sayfa_resimleri
// gives them), the largest number of points one of its pixels covers on the page,
// along its longer way; 0 for an image the page never draws (used in another way:
// a mask, a pattern that draws nothing). The page's annotations are run too.
// Throws PdfHatasi when the page cannot be read.
std::vector<float> cizim_olculeri(const Belge& belge, int sayfa, const std::vector<int>& resimler);

} // namespace nurvela::pdf
