// The keyboard's focus cell and the view that follows the pages. Arrow keys move
// the focus cell through the grid (Shift extends the selection from the anchor,
// Ctrl leaves the selection alone), Page Up and Page Down move it a screen, Enter
// previews it. The cell is marked by a dashed frame once the keyboard moved it; a
// click takes the mark away. Commands that move or add pages bring them into view.

#include "organizer/ayir_sayfasi.hpp"

#include "app/renk.hpp"
#include "organizer/ayir_tuvali.hpp"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QScrollBar>

namespace nurvela {

namespace {

// Above the cells, below a drag's line and lasso.
constexpr double ODAK_KATMANI = 0.5;
constexpr int ODAK_ICERI = 4;   // the frame stands this far inside the cell

} // namespace

std::optional<int> AyirSayfasi::odak_konumu() const
{
    return _ayir_odak_id ? veri_bul(_ayir_verileri, *_ayir_odak_id) : std::nullopt;
}

void AyirSayfasi::odak_ciz()
{
    const std::optional<int> konum = odak_konumu();
    if (!konum || !odak_gorunur_) {
        if (_ayir_odak_cerceve)
            _ayir_odak_cerceve->hide();
        return;
    }
    if (!_ayir_odak_cerceve) {
        QPen kalem(QColor(QLatin1String(RENK.ayir)), 2);
        kalem.setDashPattern({3, 2});
        _ayir_odak_cerceve = _ayir_tuval->scene()->addRect(QRectF(), kalem, Qt::NoBrush);
        _ayir_odak_cerceve->setZValue(ODAK_KATMANI);
    }
    const HucreKonumu k = _ayir_hucre_konum(*konum);
    _ayir_odak_cerceve->setRect(k.x + ODAK_ICERI, k.y + ODAK_ICERI, _ayir_hucre.first - 2 * ODAK_ICERI,
                                _ayir_hucre.second - 2 * ODAK_ICERI);
    _ayir_odak_cerceve->show();
}

int AyirSayfasi::odak_baslangici() const
{
    // Where the keyboard starts when no cell has the focus: the previewed page, else
    // the first selected one, else the first page.
    if (std::optional<int> i = _ayir_onizleme_id ? veri_bul(_ayir_verileri, *_ayir_onizleme_id) : std::nullopt)
        return *i;
    for (int i = 0; i < static_cast<int>(_ayir_verileri.size()); ++i)
        if (_ayir_secili.count(_ayir_verileri[static_cast<std::size_t>(i)].id))
            return i;
    return 0;
}

void AyirSayfasi::odak_tasi(int sutun, int satir, Qt::KeyboardModifiers tuslar)
{
    const int n = static_cast<int>(_ayir_verileri.size());
    if (n == 0)
        return;
    const std::optional<int> simdi = odak_konumu();
    if (!simdi) {
        // The first key only shows where the focus is.
        odak_git(odak_baslangici(), odak_baslangici(), tuslar);
        return;
    }
    Izgara g = izgara_;
    g.n = n;
    odak_git(*simdi, odak_hedefi(g, *simdi, sutun, satir), tuslar);
}

void AyirSayfasi::odak_git(int simdi, int hedef, Qt::KeyboardModifiers tuslar)
{
    const int n = static_cast<int>(_ayir_verileri.size());
    if (n == 0)
        return;
    hedef = std::clamp(hedef, 0, n - 1);
    const std::string& vid = _ayir_verileri[static_cast<std::size_t>(hedef)].id;
    if (tuslar & Qt::ShiftModifier) {
        // A range from the anchor, which the first Shift+arrow sets where the focus was.
        const int capa = std::clamp(_ayir_capa.value_or(simdi), 0, n - 1);
        _ayir_capa = capa;
        _ayir_secili.clear();
        for (int i = std::min(capa, hedef); i <= std::max(capa, hedef); ++i)
            _ayir_secili.insert(_ayir_verileri[static_cast<std::size_t>(i)].id);
    } else if (!(tuslar & Qt::ControlModifier)) {
        _ayir_secili = {vid};
        _ayir_capa = hedef;
    }
    _ayir_odak_id = vid;
    odak_gorunur_ = true;
    _ayir_stiller_tazele();
    gorunur_yap(hedef, hedef);
    odak_ciz();
}

void AyirSayfasi::odak_sayfa_tasi(int yon, Qt::KeyboardModifiers tuslar)
{
    odak_tasi(0, yon * ekrandaki_satir(izgara_, _ayir_tuval->viewport()->height()), tuslar);
}

void AyirSayfasi::odak_secimi_degistir()
{
    const std::optional<int> konum = odak_konumu();
    if (!konum)
        return;
    if (!_ayir_secili.erase(*_ayir_odak_id))
        _ayir_secili.insert(*_ayir_odak_id);
    _ayir_capa = konum;
    _ayir_stiller_tazele();
}

void AyirSayfasi::odak_onizle()
{
    if (const std::optional<int> konum = odak_konumu())
        _ayir_onizle(*konum);
}

void AyirSayfasi::gorunur_yap(int bas, int son)
{
    const int n = static_cast<int>(_ayir_verileri.size());
    if (n == 0)
        return;
    _ayir_olcu_hesapla();
    QScrollBar* ic = _ayir_tuval->verticalScrollBar();
    const int ust = gorunur_ust(izgara_, std::clamp(bas, 0, n - 1), std::clamp(son, 0, n - 1), ic->value(),
                                _ayir_tuval->viewport()->height());
    if (ust != ic->value()) {
        ic->setValue(ust);
        _ayir_ciz();
    }
}

} // namespace nurvela
