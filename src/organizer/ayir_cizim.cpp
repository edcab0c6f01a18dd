// The pool's virtualized drawing: cells only for the rows in view plus one above
// and one below, reused as the view moves; thumbnails asked for on demand, kept in
// a cache bounded in bytes, and asked for again by a watchdog when lost.

#include "organizer/ayir_sayfasi.hpp"

#include "app/hata_gunlugu.hpp"
#include "app/renk.hpp"
#include "organizer/ayir_tuvali.hpp"
#include "organizer/bos_sayfa.hpp"
#include "organizer/kabul_metni.hpp"

#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPen>
#include <QScrollBar>

#include <chrono>
#include <cmath>
#include <unordered_set>

namespace nurvela {

namespace {

// Tagged on the three items of every cell.
const QString KART = QStringLiteral("kart");

double saniye()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The canvas's fonts are given in points, the widgets' in pixels.
QFont tuval_yazisi(int punto, bool kalin = false)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(static_cast<int>(std::lround(punto * 96.0 / 72.0)));
    f.setBold(kalin);
    return f;
}

// Centres the slot's image (logical size) on the middle of the page area.
void resmi_ortala(KartSlotu& s, const HucreKonumu& k, const Izgara& g)
{
    const QSizeF boyut = s.resim->pixmap().deviceIndependentSize();
    s.resim->setOffset(-std::floor(boyut.width() / 2), -std::floor(boyut.height() / 2));
    s.resim->setPos(k.x + g.hw / 2, k.y + (g.hh - AYIR_ETIKET_H) / 2);
}

void numarayi_ortala(KartSlotu& s, const HucreKonumu& k, const Izgara& g)
{
    const QRectF r = s.numara->boundingRect();
    s.numara->setPos(k.x + g.hw / 2.0 - r.width() / 2, k.y + g.hh - 9 - r.height() / 2);
}

void resim_goster(KartSlotu& s, const QPixmap& p)
{
    s.resim->setPixmap(p);
    s.resim->show();
}

void resmi_kaldir(KartSlotu& s)
{
    s.resim->setPixmap(QPixmap());
    s.resim->hide();
}

} // namespace

QString hucre_ipucu(const SayfaKaydi& veri)
{
    if (veri.dosya_adi == BOS_SAYFA_ADI)
        return QString::fromStdString(BOS_SAYFA_ADI);
    return QStringLiteral("%1 · %2. sayfa").arg(QString::fromStdString(veri.dosya_adi)).arg(veri.page_index + 1);
}

double AyirSayfasi::piksel_orani() const
{
    return _ayir_tuval->viewport()->devicePixelRatioF();
}

KucukResimAnahtari AyirSayfasi::anahtar_yap(const SayfaKaydi& veri) const
{
    const double oran = piksel_orani();
    return {veri.id, veri.rotation, static_cast<int>(std::lround(izgara_.hw * oran)), oran};
}

void AyirSayfasi::_ayir_ciz_gecikmeli(int gecikme)
{
    // A pending redraw keeps its own delay: bursts of events coalesce into it.
    if (!_ayir_ciz_after.isActive())
        _ayir_ciz_after.start(gecikme);
}

void AyirSayfasi::_ayir_ciz_simdi()
{
    _ayir_ciz(false);
}

void AyirSayfasi::_ayir_ciz(bool tam)
{
    _ayir_olcu_hesapla();
    if (const std::optional<int> ilk = std::exchange(sabit_ilk_, std::nullopt))
        _ayir_tuval->verticalScrollBar()->setValue(satir_ustu(izgara_, *ilk));
    const int n = static_cast<int>(_ayir_verileri.size());
    _ayir_bos_yazi(n == 0);
    if (n == 0) {
        kartlari_sil();
        _ayir_bekleyen->temizle();
        _ayir_secim_etiket();
        return;
    }
    const CizimAraligi r =
        cizim_araligi(izgara_, _ayir_tuval->mapToScene(0, 0).y(), _ayir_tuval->viewport()->height());
    for (auto it = _ayir_slotlar.begin(); it != _ayir_slotlar.end();) {
        if (it->first >= r.bas && it->first < r.son) {
            ++it;
            continue;
        }
        // Its waiting request, if any, is skipped by the worker without rendering.
        if (it->second.anahtar)
            _ayir_bekleyen->sil(*it->second.anahtar);
        slotu_sil(it->second);
        it = _ayir_slotlar.erase(it);
    }
    // The cells are filled in order; their thumbnails are asked for afterwards,
    // in the order the worker's newest-first stack should not render them: the
    // rows outside the view first, then the cells in view from the last to the
    // first, so that the screen fills from its top-left cell.
    ertelenen_.emplace();
    for (int i = r.bas; i < r.son; ++i)
        _ayir_slot_doldur(i, tam);
    std::vector<int> istenecek = std::move(*ertelenen_);
    ertelenen_.reset();
    const double ust = _ayir_tuval->mapToScene(0, 0).y();
    const double alt = ust + _ayir_tuval->viewport()->height();
    const auto gorunur = [&](int idx) {
        const int y = hucre_konum(izgara_, idx).y;
        return y < alt && y + izgara_.hh > ust;
    };
    // Handed over as one batch: a worker waiting for work would otherwise start on
    // the first request, a cell outside the view, before the rest are there.
    std::vector<KucukResimServisi::RenderIstegi> toplu;
    for (const bool gorunenler : {false, true})
        for (auto it = istenecek.rbegin(); it != istenecek.rend(); ++it)
            if (gorunur(*it) == gorunenler)
                if (auto i = thumb_istegi(_ayir_verileri[static_cast<std::size_t>(*it)], *_ayir_slotlar.at(*it).anahtar))
                    toplu.push_back(std::move(*i));
    _servis->istekler(std::move(toplu));
    _ayir_secim_etiket();
    odak_ciz();
}

void AyirSayfasi::_ayir_bos_yazi(bool goster)
{
    if (goster && !_ayir_bos_id) {
        const QString metin = QStringLiteral("Havuz boş.\n\n"
                                             "📄 Evrak Ekle düğmesini kullanın veya dosyaları\n"
                                             "     pencereye sürükleyip bırakın.\n\n"
                                             "Kabul edilen dosyalar:\n") +
                              desteklenen_dosya_metni() +
                              QStringLiteral("\n\n  (PDF olmayanlar otomatik PDF'e çevrilir)");
        _ayir_bos_id = _ayir_tuval->scene()->addSimpleText(metin, tuval_yazisi(12));
        _ayir_bos_id->setBrush(QColor(QStringLiteral("#BDC3C7")));
        _ayir_bos_id->setPos(20, 24);
    } else if (!goster && _ayir_bos_id) {
        delete _ayir_bos_id;
        _ayir_bos_id = nullptr;
    }
}

void AyirSayfasi::_ayir_slot_doldur(int idx, bool zorla)
{
    const SayfaKaydi& veri = _ayir_verileri[static_cast<std::size_t>(idx)];
    const HucreKonumu k = hucre_konum(izgara_, idx);
    auto it = _ayir_slotlar.find(idx);
    if (it == _ayir_slotlar.end()) {
        QGraphicsScene* sahne = _ayir_tuval->scene();
        KartSlotu s;
        s.cerceve = sahne->addRect(0, 0, izgara_.hw, izgara_.hh, QPen(QColor(QLatin1String(RENK.havuz_bc)), 2),
                                   QColor(QLatin1String(RENK.havuz_bg)));
        s.resim = new QGraphicsPixmapItem;
        s.resim->hide();
        sahne->addItem(s.resim);
        s.numara = sahne->addSimpleText(QString(), tuval_yazisi(8, true));
        s.numara->setBrush(QColor(QStringLiteral("#7F8C8D")));
        for (QGraphicsItem* oge : {static_cast<QGraphicsItem*>(s.cerceve), static_cast<QGraphicsItem*>(s.resim),
                                   static_cast<QGraphicsItem*>(s.numara)})
            oge->setData(0, KART);
        it = _ayir_slotlar.emplace(idx, s).first;
    }
    KartSlotu& s = it->second;
    s.cerceve->setRect(0, 0, izgara_.hw, izgara_.hh);
    s.cerceve->setPos(k.x, k.y);

    const KucukResimAnahtari anahtar = anahtar_yap(veri);
    if (s.anahtar != anahtar || zorla) {
        s.anahtar = anahtar;
        s.cerceve->setToolTip(hucre_ipucu(veri));
        // Its own image or none: never an old or stretched one.
        if (const QPixmap* p = _ayir_thumb.kullan(anahtar)) {
            resim_goster(s, *p);
        } else {
            resmi_kaldir(s);
            if (ertelenen_)
                ertelenen_->push_back(idx);
            else
                _ayir_thumb_iste(veri, anahtar);
        }
    }
    resmi_ortala(s, k, izgara_);
    if (s.no != idx) {
        s.no = idx;
        s.numara->setText(QString::number(idx + 1));
    }
    numarayi_ortala(s, k, izgara_);
    _ayir_slot_stil(idx);
}

void AyirSayfasi::_ayir_slot_stil(int idx)
{
    const auto it = _ayir_slotlar.find(idx);
    if (it == _ayir_slotlar.end() || idx >= static_cast<int>(_ayir_verileri.size()))
        return;
    const std::string& id = _ayir_verileri[static_cast<std::size_t>(idx)].id;
    const auto [dolgu, cizgi] = _ayir_secili.count(id)      ? std::pair(RENK.secili_bg, RENK.secili_bc)
                                : _ayir_onizleme_hedef && _ayir_onizleme_id == id
                                    ? std::pair(RENK.havuz_aktif_bg, RENK.havuz_aktif_bc)
                                                            : std::pair(RENK.havuz_bg, RENK.havuz_bc);
    std::pair<QString, QString> stil{QLatin1String(dolgu), QLatin1String(cizgi)};
    KartSlotu& s = it->second;
    if (s.stil == stil)
        return;
    s.cerceve->setBrush(QColor(stil.first));
    s.cerceve->setPen(QPen(QColor(stil.second), 2));
    s.stil = std::move(stil);
}

void AyirSayfasi::_ayir_stiller_tazele()
{
    for (const auto& [idx, slot] : _ayir_slotlar)
        _ayir_slot_stil(idx);
    _ayir_secim_etiket();
}

void AyirSayfasi::_ayir_secim_etiket()
{
    _ayir_secim_lbl->setText(_ayir_secili.empty() ? QString()
                                                  : QStringLiteral("✓ %1 seçili").arg(_ayir_secili.size()));
}

void AyirSayfasi::_ayir_thumb_iste(const SayfaKaydi& veri, const KucukResimAnahtari& anahtar)
{
    if (std::optional<KucukResimServisi::RenderIstegi> i = thumb_istegi(veri, anahtar)) {
        std::vector<KucukResimServisi::RenderIstegi> tek;
        tek.push_back(std::move(*i));
        _servis->istekler(std::move(tek));
    }
}

std::optional<KucukResimServisi::RenderIstegi> AyirSayfasi::thumb_istegi(const SayfaKaydi& veri,
                                                                        const KucukResimAnahtari& anahtar)
{
    const double simdi = saniye();
    if (const std::optional<double> t = _ayir_bekleyen->zaman(anahtar); t && simdi - *t < AYIR_ISTEK_ASIMI)
        return std::nullopt;   // a request is on its way
    _ayir_bekleyen->koy(anahtar, simdi);
    // The box in device pixels: sharp on a high-density screen.
    const double oran = anahtar.oran;
    const int gw = static_cast<int>(std::lround((izgara_.hw - 8) * oran));
    const int gh = static_cast<int>(std::lround((izgara_.hh - AYIR_ETIKET_H - 8) * oran));
    ++istenen_render_;
    return KucukResimServisi::RenderIstegi{
        anahtar, veri.path, veri.page_index, veri.rotation, gw, gh,
        [sayfa = QPointer<AyirSayfasi>(this), nesil = nesil_](const RenderAnahtari& a, const QImage& gorsel) {
            // An answer to a request made before the pool was emptied lands nowhere.
            if (sayfa && sayfa->nesil_ == nesil)
                sayfa->_ayir_thumb_geldi(std::get<KucukResimAnahtari>(a), gorsel);
        },
        [bekleyen = _ayir_bekleyen, anahtar] { return bekleyen->var(anahtar); }};
}

void AyirSayfasi::_ayir_thumb_geldi(const KucukResimAnahtari& anahtar, const QImage& gorsel)
{
    _ayir_bekleyen->sil(anahtar);
    if (gorsel.isNull())
        return;   // skipped or failed: the watchdog asks again
    QPixmap foto = QPixmap::fromImage(gorsel);
    if (foto.isNull())
        return;
    foto.setDevicePixelRatio(anahtar.oran);
    _ayir_thumb.koy(anahtar, foto, _ayir_thumb_bayt(foto));
    _ayir_onbellek_kirp();
    bool yerini_buldu = false;
    for (auto& [idx, s] : _ayir_slotlar)
        if (s.anahtar == anahtar) {
            resim_goster(s, foto);
            resmi_ortala(s, hucre_konum(izgara_, idx), izgara_);
            yerini_buldu = true;
        }
    yersiz_gelen_ += !yerini_buldu;
}

std::int64_t AyirSayfasi::_ayir_thumb_bayt(const QPixmap& foto)
{
    // The canvas holds 32 bits a pixel, counted in device pixels.
    return foto.isNull() ? 0 : std::int64_t{foto.width()} * foto.height() * 4;
}

void AyirSayfasi::_ayir_thumb_dus(const KucukResimAnahtari& anahtar)
{
    _ayir_thumb.dus(anahtar);
}

void AyirSayfasi::_ayir_onbellek_kirp()
{
    std::unordered_set<KucukResimAnahtari, KucukResimAnahtariOzeti> korunan;
    for (const auto& [idx, s] : _ayir_slotlar)
        if (s.anahtar)
            korunan.insert(*s.anahtar);
    _ayir_thumb.kirp(AYIR_ONBELLEK_BUTCESI, [&](const KucukResimAnahtari& a) { return korunan.count(a) != 0; });
    // The thumbnails an emptied pool keeps for its undo give way to the cache.
    if (_ayir_thumb.bayt() + _ayir_gecmis.bosaltma_bayti() > AYIR_ONBELLEK_BUTCESI)
        _ayir_gecmis.bosaltma_resimlerini_birak();
}

void AyirSayfasi::_ayir_thumb_at(const std::string& vid)
{
    for (auto& [idx, s] : _ayir_slotlar)
        if (s.anahtar && s.anahtar->id == vid) {
            resmi_kaldir(s);
            s.anahtar.reset();
        }
    _ayir_thumb.sayfayi_at(vid);
    _ayir_bekleyen->sayfayi_at(vid);
}

void AyirSayfasi::_ayir_nobetci()
{
    try {
        const double simdi = saniye();
        const int n = static_cast<int>(_ayir_verileri.size());
        std::vector<std::pair<int, KucukResimAnahtari>> goz;
        for (const auto& [idx, s] : _ayir_slotlar)
            if (s.anahtar)
                goz.emplace_back(idx, *s.anahtar);
        // From the last cell to the first, in one batch: the first comes out on top.
        std::vector<KucukResimServisi::RenderIstegi> toplu;
        for (auto it = goz.rbegin(); it != goz.rend(); ++it) {
            const auto& [idx, anahtar] = *it;
            if (_ayir_thumb.iceriyor(anahtar))
                continue;
            if (const std::optional<double> t = _ayir_bekleyen->zaman(anahtar); t && simdi - *t < AYIR_ISTEK_ASIMI)
                continue;
            if (idx >= 0 && idx < n) {
                _ayir_bekleyen->sil(anahtar);
                if (auto i = thumb_istegi(_ayir_verileri[static_cast<std::size_t>(idx)], anahtar))
                    toplu.push_back(std::move(*i));
            }
        }
        _servis->istekler(std::move(toplu));
    } catch (...) {
        hata_gunlugune_yaz("Küçük resim nöbetçisi", std::current_exception());
    }
    nobetci_.start(AYIR_NOBET_MS);
}

void AyirSayfasi::kartlari_sil()
{
    for (auto& [idx, s] : _ayir_slotlar)
        slotu_sil(s);
    _ayir_slotlar.clear();
}

void AyirSayfasi::slotu_sil(KartSlotu& s)
{
    delete s.numara;
    delete s.resim;
    delete s.cerceve;
    s = KartSlotu{};
}

} // namespace nurvela
