#pragma once
// The "Sıkıştır" mode page: a list of PDFs, three ways of compressing them and a
// smaller copy of each ("<name>_kucuk.pdf") in a folder the user picks. The work
// runs on one background thread per run (sikistirma_isi); a second run is refused
// while one is going, so two threads never write the same output.

#include "app/mod_sayfasi.hpp"
#include "compress/sikistirma_isi.hpp"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace nurvela {

struct SikistirKaydi {
    std::filesystem::path yol;     // unique within the list
    double once_mb = 0;            // when it was added
    QString sonuc;                 // the last run's result text
    QPointer<QLabel> sonuc_lbl;    // the row's result label, while the row is shown
    std::uint64_t kimlik = 0;      // how a run's result finds its record again
};

class SikistirSayfasi : public ModSayfasi {
public:
    SikistirSayfasi(Kabuk& kabuk, QWidget* ust);

    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    void _sikistir_sec();
    void _sikistir_ekle(const std::vector<std::filesystem::path>& dosyalar);
    void _sikistir_temizle();
    void _sikistir_sil(int idx);
    void _sikistir_listeyi_ciz();
    void _sikistir_isle();

    // "maks", "metin" or "hedef": the checked radio button.
    QString _sikistir_mod() const;

    std::vector<SikistirKaydi> _sikistir_dosyalar;
    QLineEdit* _sikistir_hedef_mb = nullptr;
    QLabel* _sikistir_durum = nullptr;
    QProgressBar* _sikistir_progress = nullptr;
    QWidget* _sikistir_liste = nullptr;
    QPushButton* btn_ekle = nullptr;
    QPushButton* btn_temizle = nullptr;
    QPushButton* btn_sikistir = nullptr;
    std::vector<QRadioButton*> mod_dugmeleri; // maks, metin, hedef
    bool calisiyor() const { return _sikistir_calisiyor; }

private:
    void _sikistir_sayfasini_diz();
    // The job, on its own thread with the shell's job context: everything it
    // reports goes through the context's channel to guarded handles.
    static void _sikistir_thread(const IsBaglami& is, QPointer<SikistirSayfasi> sayfa, QPointer<QProgressBar> bar,
                                 const std::vector<std::uint64_t>& kimlikler,
                                 const std::vector<SikistirmaGirdisi>& girdiler, const std::filesystem::path& cikti,
                                 const std::string& mod, std::optional<double> hedef_mb_toplam);
    void _sonucu_yaz(std::uint64_t kimlik, const QString& sonuc);
    void _bitti(const QString& ozet, bool uyari, const std::filesystem::path& cikti);

    QButtonGroup* mod_grubu_ = nullptr;
    QVBoxLayout* satirlar_ = nullptr;
    bool _sikistir_calisiyor = false;
    std::uint64_t sonraki_kimlik_ = 1;
};

} // namespace nurvela
