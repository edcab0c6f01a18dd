/*
 * Reduces a load failure to a short text, after logging its full account. The type test rethrows
 * the exception, and a null pointer counts as not a DonusumHatasi.
 */
#include "app/hata_metni.hpp"

#include "ortak/hata_aciklama.hpp"
#include "app/hata_gunlugu.hpp"
#include "donusturucu/donusum_hatasi.hpp"
#include "ortak/utf8.hpp"

#include <algorithm>

namespace nurvela {

namespace {

bool donusum_hatasi_mi(const std::exception_ptr& hata)
{
    if (!hata)
        return false;
    try {
        std::rethrow_exception(hata);
    } catch (const DonusumHatasi&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

QString kes(const QString& metin, int sinir)
{
    const std::string tam = metin.toStdString();
    // A negative limit becomes 0 first; cast directly, it would turn into a huge size.
    const std::string kisa = kes(tam, static_cast<std::size_t>(std::max(sinir, 0)));
    return kisa.size() == tam.size() ? metin : QString::fromStdString(kisa);
}

QString _hata_metni(const QString& isim, const std::exception_ptr& hata)
{
    hata_gunlugune_yaz("Yükleme: " + isim.toStdString(), hata);
    QString sebep = QString::fromStdString(hata_mesaji(hata)).trimmed();
    // The prefix makes even an empty message non-empty, so the fallback below serves a
    // DonusumHatasi whose message is blank after trimming.
    if (!donusum_hatasi_mi(hata))
        sebep = QString::fromStdString(hata_tur_adi(hata)) + QStringLiteral(": ") + sebep;
    sebep = kes(sebep, 300);
    return sebep.isEmpty() ? QStringLiteral("Bilinmeyen hata") : sebep;
}

} // namespace nurvela
