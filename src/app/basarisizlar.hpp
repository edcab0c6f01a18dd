#pragma once
// The failure list of a load: (file name, one-line reason) in processing order.
// A load worker builds it and hands it to the UI thread with its result.

#include <QString>

#include <vector>

namespace nurvela {

struct Basarisiz {
    QString isim;    // base name of the input as the user chose it
    QString sebep;   // made by _hata_metni
};

using Basarisizlar = std::vector<Basarisiz>;

} // namespace nurvela
