#pragma once
// One row card of the merge list: number badge, name, a note when the file
// converted with a loss the user should know of, page count, ↑ ↓ ✕.

#include <QFrame>

#include <functional>

namespace nurvela {

class BirlestirSatiri : public QFrame {
public:
    struct Eylemler {
        std::function<void()> yukari, asagi, sil;
    };

    // `sira` is the 0-based position; the badge shows sira + 1.
    BirlestirSatiri(int sira, const QString& isim, int sayfa_sayisi, Eylemler eylemler, const QString& notu = {});
};

} // namespace nurvela
