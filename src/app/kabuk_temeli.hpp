#pragma once
// The parts of Kabuk that are the same for the real window and for the test
// stand-in: posting, progress, status texts, toasts, load results, the failure
// window and opening the error log. A subclass supplies the window, the queue,
// the settings, the dialogs, the temporary folder and the converter.

#include "app/kabuk.hpp"
#include "app/toast.hpp"

#include <memory>
#include <stop_token>

namespace nurvela {

class KabukTemeli : public Kabuk {
public:
    void _ui_guncelle(Kapanis fn) override;
    IsBaglami is_baglami() override;
    void klasoru_ac(const std::filesystem::path& yol) override;
    // PDF-only when donusturucu() is null: PDFs pass, everything else is refused.
    std::filesystem::path _guvenli_pdf_yap(const std::filesystem::path& dosya_yolu) override;

    void toast(const QString& mesaj = TOAST_VARSAYILAN, const QString& renk = RENK.basari) override;
    void _yukleme_sonucu_goster(QLabel* etiket, const QString& basari_metni,
                                const Basarisizlar& basarisizlar) override;
    void _hata_penceresi(const Basarisizlar& basarisizlar) override;
    // Writes "Günlük ilk kez açıldı" first when there is no log yet, then opens
    // it; a toast "Günlük dosyası açılamadı" when the system refuses.
    void _hata_gunlugunu_ac() override;

    // Asks every job started so far, and every later one, to stop; waits for none.
    void isleri_durdur() { isler_.request_stop(); }

    const ToastKuyrugu& toast_kuyrugu() const { return toastlar_; }

private:
    std::stop_source isler_;
    ToastKuyrugu toastlar_;
};

} // namespace nurvela
