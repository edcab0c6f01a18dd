#include "app/ekransiz.hpp"

#include "app/baslangic.hpp"
#include "donusturucu/kurulum.hpp"

#include <QByteArray>

namespace nurvela {

EkransizBaslangic::EkransizBaslangic()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("APPDATA", QByteArray::fromStdString(utf8(appdata_.yol())));
    // Without the converter the window still opens, in the PDF-only state.
    baslangic_degerlerini_kur(donusturucu_denetle(), true);
}

} // namespace nurvela
