// The pool canvas's bindings: its mouse buttons to the selection and drag code,
// its keys to the page commands. Keys reach the canvas only while it has the
// keyboard focus, which a left or right press gives it.

#include "organizer/ayir_sayfasi.hpp"

#include "organizer/ayir_tuvali.hpp"

#include <QKeyEvent>

namespace nurvela {

void AyirSayfasi::tuval_olaylarini_bagla()
{
    _ayir_tuval->sol_bas = [this](QMouseEvent* o) { _ayir_bas(o); };
    _ayir_tuval->sol_hareket = [this](QMouseEvent* o) { _ayir_hareket(o); };
    _ayir_tuval->sol_birak = [this](QMouseEvent* o) { _ayir_birak(o); };
    _ayir_tuval->sol_cift_tik = [this](QMouseEvent* o) { _ayir_cift_tik(o); };
    _ayir_tuval->sag_bas = [this](QMouseEvent* o) { _ayir_sag_tik(o); };
    _ayir_tuval->tus = [this](QKeyEvent* o) { return _ayir_tus(o); };
    _ayir_kaydir_after.setSingleShot(true);
    connect(&_ayir_kaydir_after, &QTimer::timeout, this, [this] { _ayir_kaydir_adim(); });
}

bool AyirSayfasi::_ayir_tus(QKeyEvent* olay)
{
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    switch (olay->key()) {
    case Qt::Key_Delete:
        _ayir_sil();
        return true;
    case Qt::Key_A:
        if (!ctrl)
            return false;
        _ayir_tumunu_sec();
        return true;
    case Qt::Key_R:
        if (ctrl)
            return false;
        _ayir_dondur();
        return true;
    case Qt::Key_Home:
        _ayir_tasi({.basa = true});
        return true;
    case Qt::Key_End:
        _ayir_tasi({.sona = true});
        return true;
    case Qt::Key_G:
        if (!ctrl)
            return false;
        _ayir_numaraya_tasi_kisayol(olay);
        return true;
    case Qt::Key_Space:
        _ayir_buyut();
        return true;
    case Qt::Key_Escape:
        _ayir_secim_temizle();
        return true;
    case Qt::Key_Z:
        if (!ctrl)
            return false;
        // Ctrl+Shift+Z redoes, as in most programs.
        if (olay->modifiers() & Qt::ShiftModifier)
            _ayir_yinele();
        else
            _ayir_geri_al();
        return true;
    case Qt::Key_Y:
        if (!ctrl)
            return false;
        _ayir_yinele();
        return true;
    default:
        return false;
    }
}

} // namespace nurvela
