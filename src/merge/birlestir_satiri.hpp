#pragma once
// One row card of the merge list: number badge, name, page count, ↑ ↓ ✕.

#include <QFrame>

#include <functional>

namespace nurvela {

class BirlestirSatiri : public QFrame {
public:
    struct Eylemler {
        std::function<void()> yukari, asagi, sil;
    };

    // `sira` is the 0-based position; the badge shows sira + 1.
    BirlestirSatiri(int sira, const QString& isim, int sayfa_sayisi, Eylemler eylemler);
};

} // namespace nurvela
