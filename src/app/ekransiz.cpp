#include "app/ekransiz.hpp"

#include "app/baslangic.hpp"
#include "donusturucu/kurulum.hpp"
#include "ortak/hata_aciklama.hpp"

#include <QByteArray>

namespace nurvela {

EkransizBaslangic::EkransizBaslangic()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("APPDATA", QByteArray::fromStdString(utf8(appdata_.yol())));
    // Without the converter the window still opens, in the PDF-only state.
    std::string donusturucu_hatasi;
    try {
        donusturucu_hazirla();
    } catch (...) {
        donusturucu_hatasi = hata_ozeti(std::current_exception());
    }
    baslangic_degerlerini_kur(donusturucu_hatasi, true);
}

} // namespace nurvela
