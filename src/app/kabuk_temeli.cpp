/*
 * Implements the shell's common services on top of accessors a subclass supplies, such as
 * ui_kanali(), donusturucu() and pencere(). A job receives its services through is_baglami(), and
 * every context carries a token of the same stop source, so one request reaches them all. A failed
 * load leads from the status label to the failure window and from there to the error log.
 */
#include "app/kabuk_temeli.hpp"

#include "app/baslangic.hpp"
#include "app/diyaloglar.hpp"
#include "app/hata_gunlugu.hpp"
#include "app/hata_penceresi.hpp"
#include "app/toast.hpp"
#include "app/yukleme_sonucu.hpp"
#include "donusturucu/kopru.hpp"

namespace fs = std::filesystem;

namespace nurvela {

void KabukTemeli::_ui_guncelle(Kapanis fn)
{
    ui_kanali()(std::move(fn));
}

IsBaglami KabukTemeli::is_baglami()
{
    const HataGunlugu gunluk = [](const std::string& baslik, std::exception_ptr hata) {
        hata_gunlugune_yaz(baslik, hata);
    };
    // The converter's entry starts empty; donusturucuyu_bagla gets the context next, with the
    // converter and the start-up error text.
    IsBaglami baglam{ui_kanali(), {}, gunluk, isler_.get_token()};
    donusturucuyu_bagla(baglam, donusturucu(), baslangic().DONUSTURUCU_HATASI);
    return baglam;
}

void KabukTemeli::klasoru_ac(const fs::path& yol)
{
    try {
        diyaloglar().varsayilan_programla_ac(yol);
    } catch (...) {
    }
}

fs::path KabukTemeli::_guvenli_pdf_yap(const fs::path& dosya_yolu)
{
    return is_baglami().pdf_yap(dosya_yolu);
}

void KabukTemeli::toast(const QString& mesaj, const QString& renk)
{
    toastlar_.goster(pencere(), mesaj, renk);
}

void KabukTemeli::_yukleme_sonucu_goster(QLabel* etiket, const QString& basari_metni,
                                         const Basarisizlar& basarisizlar)
{
    yukleme_sonucu_goster(etiket, basari_metni, basarisizlar,
                          [this](const Basarisizlar& liste) { _hata_penceresi(liste); });
}

void KabukTemeli::_hata_penceresi(const Basarisizlar& basarisizlar)
{
    new HataPenceresi(pencere(), basarisizlar, [this] { _hata_gunlugunu_ac(); });
}

void KabukTemeli::_hata_gunlugunu_ac()
{
    const fs::path gunluk = baslangic().HATA_GUNLUGU;
    std::error_code ec;
    // With an error code a failed check does not throw but counts as "no log", so the entry is
    // written then too.
    if (!fs::exists(gunluk, ec))
        hata_gunlugune_yaz("Günlük ilk kez açıldı", "kayıt yok");
    // Stays false both when the opening is refused and when it throws, so either way ends in the
    // toast.
    bool acildi = false;
    try {
        acildi = diyaloglar().varsayilan_programla_ac(gunluk);
    } catch (...) {
    }
    if (!acildi)
        toast(QStringLiteral("Günlük dosyası açılamadı"), RENK.uyari);
}

} // namespace nurvela
