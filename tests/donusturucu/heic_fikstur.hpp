#pragma once
// HEIC fixtures written at test time the way phones store big photos: a grid of
// HEVC tiles. One tile is encoded with libheif and repeated over every cell, so
// even a 200 MP picture is written in a second and takes a few kB per hundred
// tiles on disk — which is also how a decoding bomb looks.

#include <array>
#include <filesystem>

namespace nurvela::test {

// A grid HEIC of en x boy pixels (the grid crops its last row and column) whose
// 512 x 512 tiles are all one colour.
void izgara_heic_yaz(const std::filesystem::path& hedef, int en, int boy, std::array<unsigned char, 3> renk);

} // namespace nurvela::test
