#pragma once
// Values fixed once at start-up, before the window exists, and read by every part
// of the program: where the settings file and the error log live, whether the
// converter could be set up, whether drops work.

#include <cstdint>
#include <filesystem>
#include <string>

namespace nurvela {

inline constexpr std::uintmax_t HATA_GUNLUK_SINIRI = 204800;   // bytes

struct BaslangicDegerleri {
    std::string DONUSTURUCU_HATASI;   // empty when the converter is ready
    bool DND_AKTIF = true;
    std::filesystem::path APPDATA;
    std::filesystem::path AYAR_KLASORU;
    std::filesystem::path ESKI_AYAR_KLASORU;
    std::filesystem::path AYAR_DOSYASI;
    std::filesystem::path HATA_GUNLUGU;
};

// A copy of the current values (safe from any thread).
BaslangicDegerleri baslangic();

// Computes the per-user paths from APPDATA (the home folder when it is unset or
// empty) and stores them with the two flags. main() calls it once; tests call it
// again after pointing APPDATA at a scratch folder. Nothing is created on disk.
void baslangic_degerlerini_kur(std::string donusturucu_hatasi = {}, bool dnd_aktif = true);

} // namespace nurvela
