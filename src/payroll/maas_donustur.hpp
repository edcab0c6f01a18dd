#pragma once
// Converting a run's documents, a few at once, handed back in their order.

#include "ortak/is_baglami.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <vector>

namespace nurvela {

struct DonusumSonucu {
    std::filesystem::path pdf;   // empty when the conversion failed
    std::exception_ptr hata;
};

// Converts `dosyalar` with `pdf_yap`, up to `genislik` at once, and calls `tuket`
// on the calling thread for each in the order of `dosyalar`, as soon as it and
// every one before it are done. Once `dur` is asked no further conversion starts;
// those running are waited for and not handed on.
void sirayla_donustur(const std::vector<std::filesystem::path>& dosyalar, const PdfYapici& pdf_yap, int genislik,
                      std::stop_token dur,
                      const std::function<void(std::size_t sira, const DonusumSonucu& sonuc)>& tuket);

} // namespace nurvela
