// "Belge Gibi Düzelt": pages that came from photos of paper, straightened into
// clean pages from their photos. The photos are read again on a job of their own
// (the window stays usable), and when the job ends the pages still in the pool
// are replaced by the straightened ones in one undoable step. A photo in which no
// sheet was found leaves its pages as they are, and the user is told.

#include "organizer/ayir_sayfasi.hpp"

#include "app/belge_ayari.hpp"
#include "app/durum.hpp"
#include "app/hata_metni.hpp"
#include "app/renk.hpp"
#include "app/stil.hpp"
#include "donusturucu/donusturucu.hpp"
#include "ortak/dosya.hpp"
#include "organizer/onizleme_penceresi.hpp"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace fs = std::filesystem;

namespace nurvela {

std::optional<fs::path> AyirSayfasi::kaynak_resim(const SayfaKaydi& veri) const
{
    const auto it = _ayir_resim_kaynaklari.find(veri.path);
    if (it == _ayir_resim_kaynaklari.end())
        return std::nullopt;
    return it->second;
}

std::vector<SayfaKaydi*> AyirSayfasi::resim_hedefleri(std::optional<int> idx)
{
    std::vector<SayfaKaydi*> sonuc;
    for (SayfaKaydi* r : _ayir_hedefler(idx))
        if (kaynak_resim(*r))
            sonuc.push_back(r);
    return sonuc;
}

void AyirSayfasi::_ayir_belge_duzelt(std::optional<int> idx)
{
    const std::vector<SayfaKaydi*> hedef = resim_hedefleri(idx);
    if (hedef.empty()) {
        kabuk_.toast(QStringLiteral("Önce fotoğraftan gelen sayfaları seçin"), RENK.uyari);
        return;
    }
    // One job a photo, whichever of its pages were chosen.
    std::vector<DuzeltilecekFoto> fotolar;
    for (const SayfaKaydi* r : hedef) {
        auto it = std::find_if(fotolar.begin(), fotolar.end(),
                               [&](const DuzeltilecekFoto& f) { return f.pdf == r->path; });
        if (it == fotolar.end())
            it = fotolar.insert(fotolar.end(), {*kaynak_resim(*r), r->path, r->dosya_adi, {}});
        it->idler.push_back(r->id);
    }
    renkli_yaz(_ayir_durum, QStringLiteral("⏳ Belge gibi düzeltiliyor..."), GRI50);
    // In the look the settings window chose, whether photos are straightened as
    // they are loaded or not.
    is_baslat("Belge gibi düzeltme", kabuk_.is_baglami(),
              [sayfa = QPointer<AyirSayfasi>(this), durum = QPointer<QLabel>(_ayir_durum),
               bar = QPointer<QProgressBar>(_ayir_progress), servis = _servis, donusturucu = kabuk_.donusturucu(),
               gorunum = belge_gorunumu(kabuk_.ayarlar()), fotolar = std::move(fotolar)](const IsBaglami& is) {
                  _ayir_belge_thread(is, sayfa, durum, bar, servis, donusturucu, gorunum, fotolar);
              });
}

void AyirSayfasi::_ayir_belge_thread(const IsBaglami& is, QPointer<AyirSayfasi> sayfa, QPointer<QLabel> durum,
                                     QPointer<QProgressBar> bar, std::shared_ptr<KucukResimServisi> servis,
                                     std::shared_ptr<Donusturucu> donusturucu, BelgeGorunumu gorunum,
                                     const std::vector<DuzeltilecekFoto>& fotolar)
{
    std::vector<DuzeltilenFoto> duzeltilen;
    std::size_t zaten = 0;   // pages that already show their photo straightened so
    QStringList notlar;
    Basarisizlar basarisizlar;
    for (std::size_t i = 0; i < fotolar.size(); ++i) {
        if (is.durmali())
            return;   // the window is closing: nobody is left to show the result
        const DuzeltilecekFoto& foto = fotolar[i];
        const QString isim = QString::fromStdString(foto.dosya_adi);
        try {
            _durum_asama(is.ui, durum, QStringLiteral("⏳ ") + kes(isim, 28) + QStringLiteral(" düzeltiliyor…"));
            if (!donusturucu)
                throw DonusumHatasi("Resimler bu kurulumda dönüştürülemiyor.");
            const fs::path pdf = donusturucu->belge_pdf_yap(foto.resim, gorunum);
            if (const std::optional<std::string> notu = donusum_notu(pdf))
                notlar.push_back(isim + QStringLiteral(": ") + QString::fromStdString(*notu));
            else if (pdf == foto.pdf)   // loaded straightened, in this look
                zaten += foto.idler.size();
            else
                duzeltilen.push_back({foto, pdf, servis->sayfa_olculeri(pdf)});
        } catch (...) {
            basarisizlar.push_back({isim, _hata_metni(isim, std::current_exception())});
        }
        _progress(is.ui, bar, static_cast<double>(i + 1) / static_cast<double>(fotolar.size()));
    }
    _progress(is.ui, bar, std::nullopt);
    is.ui([sayfa, duzeltilen, zaten, notlar, basarisizlar] {
        if (!sayfa)
            return;
        const int sayi = sayfa->belge_sayfalarini_koy(duzeltilen);
        if (sayi == 0 && zaten > 0 && basarisizlar.empty())
            renkli_yaz(sayfa->_ayir_durum, QStringLiteral("✔ Sayfalar zaten belge gibi düzeltilmiş"), RENK.basari);
        else if (sayi == 0 && basarisizlar.empty())
            renkli_yaz(sayfa->_ayir_durum, QStringLiteral("⚠ Hiçbir sayfa düzeltilmedi"), RENK.uyari);
        else
            sayfa->kabuk_._yukleme_sonucu_goster(
                sayfa->_ayir_durum, QStringLiteral("✔ %1 sayfa belge gibi düzeltildi").arg(sayi), basarisizlar);
        sayfa->notlari_goster(notlar);
    });
}

int AyirSayfasi::belge_sayfalarini_koy(const std::vector<DuzeltilenFoto>& duzeltilen)
{
    // Only the pages that are still what the command was given: a page deleted or
    // undone meanwhile is left alone.
    std::vector<std::pair<std::size_t, SayfaKaydi>> yeniler;   // position, new record
    std::map<std::string, std::string> kimlikler;               // old id -> new id
    for (const DuzeltilenFoto& d : duzeltilen) {
        if (d.olculer.empty())
            continue;
        for (const std::string& vid : d.foto.idler) {
            const std::optional<int> i = veri_bul(_ayir_verileri, vid);
            if (!i)
                continue;
            const SayfaKaydi& eski = _ayir_verileri[static_cast<std::size_t>(*i)];
            if (eski.path != d.foto.pdf)
                continue;
            SayfaKaydi yeni = eski;
            yeni.id = yeni_sayfa_id();
            yeni.path = d.yeni_pdf;
            yeni.page_index = std::min(eski.page_index, static_cast<int>(d.olculer.size()) - 1);
            const SayfaOlcusu& olcu = d.olculer[static_cast<std::size_t>(yeni.page_index)];
            yeni.en = olcu.en;
            yeni.boy = olcu.boy;
            kimlikler.emplace(vid, yeni.id);
            yeniler.emplace_back(static_cast<std::size_t>(*i), std::move(yeni));
        }
        // The straightened pages came from the same photo: straightening them again
        // starts from it.
        _ayir_resim_kaynaklari[d.yeni_pdf] = d.foto.resim;
    }
    if (yeniler.empty())
        return 0;

    // Undo selects the old pages again, redo the new ones.
    std::vector<std::string> dokunulan;
    for (const auto& [eski, yeni] : kimlikler) {
        dokunulan.push_back(eski);
        dokunulan.push_back(yeni);
    }
    gecmise_yaz(dokunulan, true);
    for (auto& [konum, yeni] : yeniler) {
        const std::string eski = _ayir_verileri[konum].id;
        _ayir_thumb_at(eski);
        if (_ayir_secili.erase(eski))
            _ayir_secili.insert(yeni.id);
        if (_ayir_odak_id == eski)
            _ayir_odak_id = yeni.id;
        // Assigned in place: the preview window holds a reference to the list.
        _ayir_verileri[konum] = std::move(yeni);
    }
    _ayir_capa.reset();
    _ayir_ciz(true);
    if (_ayir_onizleme_id)
        if (const auto it = kimlikler.find(*_ayir_onizleme_id); it != kimlikler.end()) {
            _ayir_onizleme_id = it->second;
            if (const auto [i, veri] = _ayir_veri_bul(it->second); veri)
                _onizleme_baslat(*veri);
        }
    if (_ayir_buyuk)
        _ayir_buyuk->_yenile();
    return static_cast<int>(yeniler.size());
}

} // namespace nurvela
