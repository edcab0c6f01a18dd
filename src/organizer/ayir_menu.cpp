// The pool canvas's context menu, in one of three forms: empty space; a page
// beside a selection it is not part of; a page of the selection, or any page
// when nothing is selected (with "Belge Gibi Düzelt" when pages of it came from
// photos). Each ends with undo and redo when they can be done.

#include "organizer/ayir_sayfasi.hpp"

#include "organizer/ayir_tuvali.hpp"
#include "organizer/renkli_menu.hpp"

#include <QMouseEvent>

namespace nurvela {

void AyirSayfasi::_ayir_sag_tik(QMouseEvent* olay)
{
    _ayir_tuval->setFocus(Qt::MouseFocusReason);
    const QPointF nokta = _ayir_tuval->mapToScene(olay->position().toPoint());
    const std::optional<int> idx = _ayir_indeks_bul(nokta.x(), nokta.y());
    int n = static_cast<int>(_ayir_secili.size());
    const bool secimde = idx && _ayir_secili.count(_ayir_verileri[static_cast<std::size_t>(*idx)].id);

    RenkliMenu* menu = _menu_yeni(_ayir_tuval);
    const auto bos_sayfa_girdileri = [&](int i) {
        _menu_ekle(menu, QStringLiteral("📄  Öncesine boş sayfa ekle"), [this, i] { _ayir_bos_sayfa_ekle(i, false); },
                   "ekle", QStringLiteral("Ctrl+Shift+B"));
        _menu_ekle(menu, QStringLiteral("📄  Sonrasına boş sayfa ekle"), [this, i] { _ayir_bos_sayfa_ekle(i, true); },
                   "ekle", QStringLiteral("Ctrl+B"));
    };
    if (!idx) {
        _menu_baslik(menu, QStringLiteral("HAVUZ"));
        _menu_ekle(menu, QStringLiteral("☑  Tümünü seç"), [this] { _ayir_tumunu_sec(); }, "secim",
                   QStringLiteral("Ctrl+A"));
        _menu_ekle(menu, QStringLiteral("✖  Seçimi bırak"), [this] { secimi_ve_hedefi_birak(); }, "secim",
                   QStringLiteral("Esc"));
        menu->addSeparator();
        // At the end, the size of the last page (A4 into an empty pool).
        const int son = static_cast<int>(_ayir_verileri.size()) - 1;
        _menu_ekle(menu, QStringLiteral("📄  Sona boş sayfa ekle"), [this, son] { _ayir_bos_sayfa_ekle(son, true); },
                   "ekle");
    } else if (n > 0 && !secimde) {
        // The selection and the preview stay: the page is only a place to move to.
        const int i = *idx;
        _menu_baslik(menu, QStringLiteral("%1 SAYFA SEÇİLİ").arg(n));
        _menu_ekle(menu, QStringLiteral("📍  Seçilen %1 sayfayı buraya taşı").arg(n),
                   [this, i] { _ayir_tasi({.hedef_gap = i}); }, "tasi");
        _menu_ekle(menu, QStringLiteral("🔢  Numaraya taşı…"), [this] { _ayir_numaraya_tasi_sor(); }, "tasi",
                   QStringLiteral("Ctrl+G"));
        menu->addSeparator();
        _menu_baslik(menu, QStringLiteral("%1. SAYFA").arg(i + 1));
        _menu_ekle(menu, QStringLiteral("👁  Bu sayfayı büyüt"), [this, i] { _ayir_buyut(i); }, "goster");
        _menu_ekle(menu, QStringLiteral("🔄  Bu sayfayı döndür"), [this, i] { _ayir_dondur(i); }, "dondur");
        _menu_ekle(menu, QStringLiteral("✕  Bu sayfayı sil"), [this, i] { _ayir_sil(i); }, "sil");
        menu->addSeparator();
        bos_sayfa_girdileri(i);
    } else {
        const int i = *idx;
        if (!secimde) {
            _ayir_secili = {_ayir_verileri[static_cast<std::size_t>(i)].id};
            _ayir_capa = i;
            _ayir_stiller_tazele();
            n = 1;
        }
        _ayir_onizle(i);
        const QString sayi = n > 1 ? QStringLiteral(" (%1)").arg(n) : QString();
        _menu_baslik(menu, n == 1 ? QStringLiteral("%1. SAYFA").arg(i + 1) : QStringLiteral("%1 SAYFA SEÇİLİ").arg(n));
        _menu_ekle(menu, QStringLiteral("👁  Büyüt"), [this, i] { _ayir_buyut(i); }, "goster", QStringLiteral("Boşluk"));
        _menu_ekle(menu, QStringLiteral("🔄  Döndür") + sayi, [this] { _ayir_dondur(); }, "dondur", QStringLiteral("R"));
        _menu_ekle(menu, QStringLiteral("📑  Çoğalt") + sayi, [this] { _ayir_cogalt(); }, "ekle",
                   QStringLiteral("Ctrl+D"));
        if (n > 1)
            _menu_ekle(menu, QStringLiteral("⇅  Sırasını ters çevir") + sayi, [this] { _ayir_ters_cevir(); }, "tasi");
        // Only where a target came from a photo: the others have nothing to straighten.
        if (const std::size_t k = resim_hedefleri().size(); k > 0)
            _menu_ekle(menu, QStringLiteral("🧾  Belge Gibi Düzelt") + (k > 1 ? QStringLiteral(" (%1)").arg(k) : QString()),
                       [this] { _ayir_belge_duzelt(); }, "dondur");
        menu->addSeparator();
        _menu_ekle(menu, QStringLiteral("⏮  Başa taşı") + sayi, [this] { _ayir_tasi({.basa = true}); }, "tasi",
                   QStringLiteral("Home"));
        _menu_ekle(menu, QStringLiteral("⏭  Sona taşı") + sayi, [this] { _ayir_tasi({.sona = true}); }, "tasi",
                   QStringLiteral("End"));
        _menu_ekle(menu, QStringLiteral("🔢  Numaraya taşı…") + sayi, [this, i] { _ayir_numaraya_tasi_sor(i); },
                   "tasi", QStringLiteral("Ctrl+G"));
        menu->addSeparator();
        bos_sayfa_girdileri(i);
        menu->addSeparator();
        _menu_ekle(menu, QStringLiteral("☑  Seçilenleri kaydet…") + sayi, [this] { _ayir_secilenleri_kaydet(); },
                   "kaydet");
        _menu_ekle(menu, QStringLiteral("✂  Seçilenlerden bölerek kaydet…"), [this] { _ayir_bolerek_kaydet(); },
                   "kaydet");
        menu->addSeparator();
        _menu_ekle(menu, QStringLiteral("✕  Sil") + sayi, [this] { _ayir_sil(); }, "sil", QStringLiteral("Delete"));
    }
    // Undo is named where a user looks for it, whenever there is something to undo.
    if (_ayir_gecmis.geri_alinabilir() || _ayir_gecmis.yinelenebilir())
        menu->addSeparator();
    if (_ayir_gecmis.geri_alinabilir())
        _menu_ekle(menu, QStringLiteral("↶  Geri al"), [this] { _ayir_geri_al(); }, "secim", QStringLiteral("Ctrl+Z"));
    if (_ayir_gecmis.yinelenebilir())
        _menu_ekle(menu, QStringLiteral("↷  Yinele"), [this] { _ayir_yinele(); }, "secim", QStringLiteral("Ctrl+Y"));
    _ayir_menu = menu;
    menu->popup(olay->globalPosition().toPoint());
}

} // namespace nurvela
