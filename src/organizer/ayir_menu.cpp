// The pool canvas's context menu, in one of three forms: empty space; a page
// beside a selection it is not part of; a page of the selection, or any page
// when nothing is selected.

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
    if (!idx) {
        _menu_baslik(menu, QStringLiteral("HAVUZ"));
        _menu_ekle(menu, QStringLiteral("☑  Tümünü seç"), [this] { _ayir_tumunu_sec(); }, "secim",
                   QStringLiteral("Ctrl+A"));
        _menu_ekle(menu, QStringLiteral("✖  Seçimi bırak"), [this] { _ayir_secim_temizle(); }, "secim",
                   QStringLiteral("Esc"));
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
        menu->addSeparator();
        _menu_ekle(menu, QStringLiteral("⏮  Başa taşı") + sayi, [this] { _ayir_tasi({.basa = true}); }, "tasi",
                   QStringLiteral("Home"));
        _menu_ekle(menu, QStringLiteral("⏭  Sona taşı") + sayi, [this] { _ayir_tasi({.sona = true}); }, "tasi",
                   QStringLiteral("End"));
        _menu_ekle(menu, QStringLiteral("🔢  Numaraya taşı…") + sayi, [this, i] { _ayir_numaraya_tasi_sor(i); },
                   "tasi", QStringLiteral("Ctrl+G"));
        menu->addSeparator();
        _menu_ekle(menu, QStringLiteral("✕  Sil") + sayi, [this] { _ayir_sil(); }, "sil", QStringLiteral("Delete"));
    }
    _ayir_menu = menu;
    menu->popup(olay->globalPosition().toPoint());
}

} // namespace nurvela
