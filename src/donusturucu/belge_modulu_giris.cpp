// The document-photo module's entry point: its table of functions.

#include "donusturucu/belge_bul.hpp"
#include "donusturucu/belge_duzelt.hpp"
#include "donusturucu/belge_modulu.hpp"

#include <opencv2/core/utility.hpp>

extern "C" const nurvela::ModulBasligi* nurvela_belge_modulu()
{
    using namespace nurvela;
    // The converter already works on several files side by side: one thread a
    // photo, and no pool of OpenCV's own idling beside it.
    static const bool tek_is_parcacigi = (cv::setNumThreads(0), true);
    (void)tek_is_parcacigi;
    static const BelgeModulu modul{
        .baslik = {BELGE_MODULU_SURUMU, sizeof(BelgeModulu)},
        .sayfa_bul = sayfa_bul,
        .sayfa_duzelt = sayfa_duzelt,
    };
    return &modul.baslik;
}
