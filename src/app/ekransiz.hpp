#pragma once
// The program's window without a screen, for the screenshot program and the
// benchmarks: the offscreen platform, a scratch settings folder (APPDATA) that
// lives as long as this object, and the converter set up as at start. Make it
// before the application object.

#include "ortak/dosya.hpp"

namespace nurvela {

class EkransizBaslangic {
public:
    EkransizBaslangic();

private:
    GeciciKlasor appdata_;
};

} // namespace nurvela
