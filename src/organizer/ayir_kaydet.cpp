// Saving the pool: every page in one merged PDF, or one PDF per page. The
// questions are asked on the UI thread; the job then works on its own copy of the
// records, so edits of the pool while it runs do not reach it. Two jobs never write
// one file at once: a job reserves its targets first, and a second job onto one of
// them is refused with a warning that names the file.

#include "organizer/ayir_sayfasi.hpp"

#include "app/diyaloglar.hpp"
#include "app/durum.hpp"
#include "app/hata_metni.hpp"
#include "app/kabul.hpp"
#include "app/stil.hpp"
#include "ortak/dosya.hpp"
#include "ortak/hata_aciklama.hpp"
#include "organizer/havuz_yazici.hpp"
#include "organizer/taban_adi_penceresi.hpp"

#include <QLabel>
#include <QProgressBar>

namespace fs = std::filesystem;

namespace nurvela {

namespace {

// Writes the pool's pages to PDF files along two paths of the same shape: one target file, or a
// folder with one file a block. The entry methods check that there is something to save and hand
// over lists of pages; the shared method behind them asks for the place, reserves the targets and
// starts the job. The reservation has to come before the job, whose closure then holds it. The
// jobs touch the page and its widgets only through guarded pointers, and report back through
// functions handed to is.ui.
std::vector<YazilacakSayfa> yazilacaklar(const SayfaHavuzu& havuz)
{
    std::vector<YazilacakSayfa> s;
    s.reserve(havuz.size());
    for (const SayfaKaydi& r : havuz)
        s.push_back({r.path, r.page_index, r.rotation});
    return s;
}

// The failure as the user reads it: a sentence meant for them as it is, anything
// else in the one wording of an unforeseen failure.
QString kullaniciya(const std::exception_ptr& hata)
{
    const std::string m = hata_mesaji(hata);
    return QString::fromStdString(m.empty() ? beklenmeyen_hata_metni(hata) : m);
}

} // namespace

// The refusal is already shown to the user when this comes back empty, so a caller only has to
// return. All targets go into one request, and the path handed back through dolu is the one named
// in the warning.
std::optional<YazilanHedefler::Rezervasyon> AyirSayfasi::hedefleri_ayir(const std::vector<fs::path>& hedefler)
{
    fs::path dolu;
    std::optional<YazilanHedefler::Rezervasyon> r = yazilanlar.ayir(hedefler, &dolu);
    if (!r)
        kabuk_.toast(QStringLiteral("⚠ %1 şu anda başka bir kayıtta yazılıyor.").arg(qyol(dolu.filename())),
                     RENK.uyari);
    return r;
}

void AyirSayfasi::_ayir_birlestir_kaydet()
{
    if (_ayir_verileri.empty()) {
        kabuk_.toast(QStringLiteral("Havuz boş!"), RENK.uyari);
        return;
    }
    // The pages are copied before the file dialog opens, so the file holds the pool as it stood at
    // the command, unlike the save of one file a page.
    birlestirip_kaydet(QStringLiteral("Birleştirip Kaydet"), QStringLiteral("Birlestirilmis_Evrak.pdf"),
                       yazilacaklar(_ayir_verileri));
}

void AyirSayfasi::_ayir_secilenleri_kaydet()
{
    SayfaHavuzu secilenler;
    // Walking the pool and not the set of ids keeps the pages in pool order: with A, B, C in the
    // pool and C and A selected, the file gets A, then C. An id with no record in the pool adds
    // nothing.
    for (const SayfaKaydi& r : _ayir_verileri)
        if (_ayir_secili.count(r.id))
            secilenler.push_back(r);
    if (secilenler.empty()) {
        kabuk_.toast(QStringLiteral("Önce kaydedilecek sayfaları seçin"), RENK.uyari);
        return;
    }
    birlestirip_kaydet(QStringLiteral("Seçilenleri Kaydet"), QStringLiteral("Secilen_Sayfalar.pdf"),
                       yazilacaklar(secilenler));
}

void AyirSayfasi::birlestirip_kaydet(const QString& baslik, const QString& onerilen,
                                     std::vector<YazilacakSayfa> sayfalar)
{
    const std::optional<fs::path> hedef = pdf_kayit_yeri_sec(kabuk_, baslik, onerilen);
    if (!hedef)
        return;
    std::optional<YazilanHedefler::Rezervasyon> rezervasyon = hedefleri_ayir({*hedef});
    if (!rezervasyon)
        return;
    // The closure's body never uses rezervasyon; it is captured so that the reservation lives as
    // long as the job's closure, and copies of the closure share the one reservation. The page
    // itself is held only by a QPointer, since it may be destroyed while the job runs.
    is_baslat("Birleştirip kaydetme", kabuk_.is_baglami(),
              [sayfa = QPointer<AyirSayfasi>(this), bar = QPointer<QProgressBar>(_ayir_progress), servis = _servis,
               hedef = *hedef, sayfalar = std::move(sayfalar),
               rezervasyon = std::make_shared<YazilanHedefler::Rezervasyon>(std::move(*rezervasyon))](
                  const IsBaglami& is) { _ayir_birlestir_thread(is, sayfa, bar, servis, hedef, sayfalar); });
}

void AyirSayfasi::kayit_klasorunu_ac(const fs::path& klasor)
{
    if (kabuk_.ayarlar()._ayar_oku(KAYIT_KLASORU_AYARI, false))
        kabuk_.klasoru_ac(klasor);
}

void AyirSayfasi::_ayir_birlestir_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QProgressBar> bar,
                                         std::shared_ptr<KucukResimServisi> servis, const fs::path& hedef,
                                         const std::vector<YazilacakSayfa>& sayfalar)
{
    try {
        // The cast makes the division a fraction: 3 of 12 pages gives 0.25, where whole numbers
        // would give 0 until the last page.
        sayfalari_birlestir(
            sayfalar, hedef,
            [&](int yapilan, int toplam) { _progress(is.ui, bar, static_cast<double>(yapilan) / toplam); },
            [&] { servis->temizle(); });
        // The folder is copied into the function because hedef is only a reference, which may be
        // gone when the UI thread gets to it. The page is tested there too, at the moment of use.
        is.ui([sayfa, klasor = hedef.parent_path()] {
            if (!sayfa)
                return;
            sayfa->kabuk_.toast();
            sayfa->kayit_klasorunu_ac(klasor);
        });
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        is.gunluge_yaz("Birleştirip kaydetme: " + utf8(hedef.filename()), hata);
        is.ui([sayfa, mesaj = QStringLiteral("❌ ") + kes(kullaniciya(hata), 60)] {
            if (sayfa)
                sayfa->kabuk_.toast(mesaj, RENK.tehlike);
        });
    }
    // Stands after the try block so that success and failure both end the progress display.
    _progress(is.ui, bar, std::nullopt);
}

void AyirSayfasi::_ayir_ayri_kaydet()
{
    if (_ayir_verileri.empty()) {
        kabuk_.toast(QStringLiteral("Havuz boş!"), RENK.uyari);
        return;
    }
    // Asked for again after the dialogs: the pool may have changed meanwhile.
    bloklar_halinde_kaydet(QStringLiteral("Sayfalar hangi klasöre kaydedilsin?"), {});
}

void AyirSayfasi::_ayir_bolerek_kaydet()
{
    if (_ayir_secili.empty()) {
        kabuk_.toast(QStringLiteral("Önce yeni dosyaların başlayacağı sayfaları seçin"), RENK.uyari);
        return;
    }
    const std::vector<YazilacakSayfa> hepsi = yazilacaklar(_ayir_verileri);
    std::vector<std::vector<YazilacakSayfa>> bloklar;
    // Each pair is a half-open range of pool positions, and hepsi has the same positions as the
    // pool: (2, 5) copies the pages at 2, 3 and 4.
    for (const auto& [bas, son] : bolum_araliklari(_ayir_verileri, _ayir_secili))
        bloklar.emplace_back(hepsi.begin() + bas, hepsi.begin() + son);
    bloklar_halinde_kaydet(QStringLiteral("Parçalar hangi klasöre kaydedilsin?"), std::move(bloklar));
}

// An empty bloklar is a signal, not an error: it asks for one file for each page of the pool.
void AyirSayfasi::bloklar_halinde_kaydet(const QString& klasor_basligi,
                                         std::vector<std::vector<YazilacakSayfa>> bloklar)
{
    const std::optional<fs::path> klasor =
        kabuk_.diyaloglar().klasor_sec(kabuk_.pencere(), klasor_basligi, kabuk_._son_klasor());
    if (!klasor)
        return;
    // Remembered before the name is asked, so the folder is kept even when the next dialog is
    // cancelled.
    kabuk_._son_klasor_yaz(*klasor);
    const std::optional<QString> taban = taban_adi_sor(kabuk_.pencere());
    if (!taban)
        return;
    if (bloklar.empty()) {
        // One page a file: the pool as it is now, after the dialog.
        for (const YazilacakSayfa& s : yazilacaklar(_ayir_verileri))
            bloklar.push_back({s});
        if (bloklar.empty()) {
            kabuk_.toast(QStringLiteral("Havuz boş!"), RENK.uyari);
            return;
        }
    }
    const std::string taban8 = taban->toStdString();
    std::vector<fs::path> hedefler;
    const int toplam = static_cast<int>(bloklar.size());
    // These paths serve only the reservation. The job gives bloklari_yaz the folder and base name
    // instead, so a change of the naming must keep both in step.
    for (int i = 0; i < toplam; ++i)
        hedefler.push_back(*klasor / utf8_yol(sayfa_dosya_adi(taban8, i, toplam)));
    std::optional<YazilanHedefler::Rezervasyon> rezervasyon = hedefleri_ayir(hedefler);
    if (!rezervasyon)
        return;
    is_baslat("Ayrı ayrı kaydetme", kabuk_.is_baglami(),
              [sayfa = QPointer<AyirSayfasi>(this), bar = QPointer<QProgressBar>(_ayir_progress),
               durum = QPointer<QLabel>(_ayir_durum), servis = _servis, klasor = *klasor, taban8,
               bloklar = std::move(bloklar),
               rezervasyon = std::make_shared<YazilanHedefler::Rezervasyon>(std::move(*rezervasyon))](
                  const IsBaglami& is) { _ayir_ayri_thread(is, sayfa, bar, durum, servis, klasor, taban8, bloklar); });
}

void AyirSayfasi::_ayir_ayri_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QProgressBar> bar,
                                    QPointer<QLabel> durum, std::shared_ptr<KucukResimServisi> servis,
                                    const fs::path& klasor, const std::string& taban,
                                    const std::vector<std::vector<YazilacakSayfa>>& bloklar)
{
    AyriKayitSonucu sonuc;
    try {
        // A throw skips this assignment, and the handler turns the failure into a skipped entry,
        // so the code below reports both kinds of failure in one way.
        sonuc = bloklari_yaz(
            bloklar, klasor, taban,
            [&](int yapilan, int toplam) { _progress(is.ui, bar, static_cast<double>(yapilan) / toplam); },
            [&] { servis->temizle(); });
    } catch (...) {
        // Refused before anything was written (the dialog lets no such name through).
        sonuc.atlananlar.emplace_back(0, kullaniciya(std::current_exception()).toStdString());
    }
    _progress(is.ui, bar, std::nullopt);
    // Pages that could not be written are skipped; when none was, the job failed.
    const bool hic_yok = sonuc.kaydedilen == 0;
    QString toast_metni = TOAST_VARSAYILAN;
    if (hic_yok) {
        // The test for empty comes first because front() on an empty vector is undefined. Only the
        // first reason is shown.
        const std::string neden = sonuc.atlananlar.empty() ? std::string() : sonuc.atlananlar.front().second;
        toast_metni = QStringLiteral("❌ ") + kes(QString::fromStdString(neden), 60);
    }
    is.ui([sayfa, durum, toast_metni, hic_yok, n = sonuc.kaydedilen, klasor] {
        if (sayfa) {
            sayfa->kabuk_.toast(toast_metni, hic_yok ? RENK.tehlike : RENK.basari);
            if (!hic_yok)
                sayfa->kayit_klasorunu_ac(klasor);
        }
        // Tested apart from the page, as each guarded pointer is cleared when its own object is
        // destroyed.
        if (durum) {
            renkli_yaz(durum, QStringLiteral("✔ %1 dosya kaydedildi.").arg(n),
                       hic_yok ? RENK.tehlike : RENK.basari);
        }
    });
}

} // namespace nurvela
