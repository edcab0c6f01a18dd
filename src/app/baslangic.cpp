/*
 * Holds the start-up values in one mutex-guarded record: the setter builds a full set and swaps it
 * in, and readers get a copy.
 */
#include "app/baslangic.hpp"

#include "ortak/dosya.hpp"

#include <QDir>
#include <QString>

#include <cstdlib>
#include <mutex>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

std::mutex degerler_kilidi;

BaslangicDegerleri& degerler()
{
    // Until the setter has run, readers see this default record with empty paths.
    static BaslangicDegerleri d;
    return d;
}

fs::path appdata_klasoru()
{
    const QString ortam = qEnvironmentVariable("APPDATA");
    if (!ortam.isEmpty())
        return fs::path(ortam.toStdU16String());
    return fs::path(QDir::homePath().toStdU16String());
}

} // namespace

BaslangicDegerleri baslangic()
{
    std::lock_guard kilit(degerler_kilidi);
    return degerler();
}

void baslangic_degerlerini_kur(std::string donusturucu_hatasi, bool dnd_aktif)
{
    BaslangicDegerleri d;
    d.DONUSTURUCU_HATASI = std::move(donusturucu_hatasi);
    d.DND_AKTIF = dnd_aktif;
    d.APPDATA = appdata_klasoru();
    d.AYAR_KLASORU = d.APPDATA / "Nurvela";
    d.ESKI_AYAR_KLASORU = d.APPDATA / "Tolmarin";
    d.AYAR_DOSYASI = d.AYAR_KLASORU / "ayarlar.json";
    d.HATA_GUNLUGU = d.AYAR_KLASORU / "hata_gunlugu.txt";
    // Locked only for the hand-over, so a reader gets either the old set or the new one, never a
    // mix.
    std::lock_guard kilit(degerler_kilidi);
    degerler() = std::move(d);
}

} // namespace nurvela
