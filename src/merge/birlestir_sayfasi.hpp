#pragma once
// The "Birleştir" page: an ordered list of whole documents, each turned into a
// PDF when it is added, joined into one PDF on request.

#include "app/mod_sayfasi.hpp"

#include <QPointer>

#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace nurvela {

// One entry of the merge list.
struct BirlesimKaydi {
    QString orijinal_isim;              // base name of the file the user added
    std::filesystem::path pdf_yolu;     // the input itself for a PDF, else its converted copy
    int sayfa_sayisi = 0;               // counted when the entry was added
    QString notu;                       // what the conversion left out (donusum_notu), shown in the row
};

class BirlestirSayfasi : public ModSayfasi {
public:
    BirlestirSayfasi(Kabuk& kabuk, QWidget* ust);

    // Dropped files are added exactly as chosen ones.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    void _birlestir_sec();
    void _birlestir_temizle();
    void _birlestir_sil(int idx);
    void _birlestir_yer_degistir(int idx, int yon);
    void _birlestir_listeyi_ciz();
    void _birlestir_isle();

    // The list belongs to the UI thread; jobs work on copies.
    std::vector<BirlesimKaydi> _birlestir_dosyalar;

    QLabel* _birlestir_durum = nullptr;
    QProgressBar* _birlestir_progress = nullptr;
    QScrollArea* _birlestir_liste = nullptr;

private:
    void _birlestir_sayfasini_diz();
    void ekleme_baslat(std::vector<std::filesystem::path> dosyalar);
    // Both jobs run on their own thread with the shell's job context; they reach
    // the page and its widgets only through guarded handles, inside posted closures.
    static void _birlestir_ekle_thread(const IsBaglami& is, QPointer<BirlestirSayfasi> sayfa,
                                       QPointer<QLabel> durum, const std::vector<std::filesystem::path>& dosyalar);
    static void _birlestir_isle_thread(const IsBaglami& is, QPointer<BirlestirSayfasi> sayfa,
                                       QPointer<QLabel> durum, QPointer<QProgressBar> bar,
                                       const std::filesystem::path& hedef, const std::vector<BirlesimKaydi>& kopya);

    QVBoxLayout* satirlar_ = nullptr;   // the rows inside _birlestir_liste
};

} // namespace nurvela
