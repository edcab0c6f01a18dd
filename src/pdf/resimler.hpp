#pragma once
// The images a page uses: every image XObject of its resources and of the forms
// it draws, at any depth, each object once per page.

#include "pdf/belge.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace nurvela {

// Object numbers of the page's images in the order they are found.
std::vector<int> sayfa_resimleri(const pdf::Belge& belge, int sayfa);

// Length of the object's stream as it is stored (still encoded); nothing when
// the stream cannot be read.
std::optional<std::size_t> ham_akis_boyu(const pdf::Belge& belge, int num);

} // namespace nurvela
