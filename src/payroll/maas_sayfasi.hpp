#pragma once
// The "Maaş Evrak" mode page: a source folder and the documents found in it on
// the left, the job log on the right, the strong-mode button and the main button
// below it. The work is the payroll job (payroll/maas_isi.hpp) on one background
// thread per run or strong pass; only one of them runs at a time. The page keeps
// the last run's jobs and parts in a MaasDurumu it shares with those threads.

#include "app/mod_sayfasi.hpp"
#include "payroll/maas_isi.hpp"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace nurvela {

// The icon and name colour of a found file, by the part of its lower-cased name
// after the last dot (the whole name when there is none).
struct DosyaSimgesi {
    const char* simge;
    const char* renk;
};
DosyaSimgesi maas_dosya_simgesi(std::string_view ad);

// The six lines the job log starts with.
QString maas_log_baslangici();

class MaasSayfasi : public ModSayfasi {
public:
    MaasSayfasi(Kabuk& kabuk, QWidget* ust);

    // The dropped folder becomes the source folder and is listed.
    void birakilanlari_al(const std::vector<std::filesystem::path>& alinanlar) override;

    void _maas_klasor_sec();
    void _maas_temizle();
    void _maas_dosyalari_tara(const std::filesystem::path& yol);
    void _maas_log_yaz(const QString& mesaj);   // any thread
    void _maas_isle();
    void _maas_guclu_tekrar();

    std::vector<MaasIsi> _maas_son_isler() const { return durum_->son_isler(); }
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> _maas_parcalar() const
    {
        return durum_->parcalar();
    }
    bool calisiyor() const { return calisiyor_; }

    std::filesystem::path _maas_klasor;
    QLabel* _maas_yol_lbl = nullptr;
    QProgressBar* _maas_progress = nullptr;
    QWidget* _maas_dosya_liste = nullptr;
    QPlainTextEdit* _maas_log = nullptr;
    QPushButton* _maas_guclu_btn = nullptr;
    QPushButton* btn_klasor = nullptr;
    QPushButton* btn_temizle = nullptr;
    QPushButton* btn_isle = nullptr;

private:
    void _maas_sayfasini_diz();
    QWidget* sol_sutun();
    QWidget* sag_sutun();
    void satirlari_sil();
    bool mesgulse_uyar();

    // The jobs, on their own threads with the shell's job context: every line and
    // step goes through the context's channel to guarded handles; the end comes
    // back to the page as one posted closure.
    static void _maas_thread(const IsBaglami& is, QPointer<MaasSayfasi> sayfa, QPointer<QPlainTextEdit> log,
                             QPointer<QProgressBar> bar, std::shared_ptr<MaasDurumu> durum,
                             const std::filesystem::path& kok, const std::filesystem::path& cikti,
                             const std::filesystem::path& gecici_klasor);
    static void _maas_guclu_thread(const IsBaglami& is, QPointer<MaasSayfasi> sayfa, QPointer<QPlainTextEdit> log,
                                   QPointer<QProgressBar> bar, std::shared_ptr<MaasDurumu> durum);
    void _bitti(const MaasSonucu& sonuc, bool guclu);

    std::shared_ptr<MaasDurumu> durum_ = std::make_shared<MaasDurumu>();
    QVBoxLayout* satirlar_ = nullptr;
    bool calisiyor_ = false;
};

} // namespace nurvela
