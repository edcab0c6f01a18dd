// The pool canvas's bindings: its mouse buttons to the selection and drag code,
// its keys to the page commands and the focus cell. The canvas is the only widget
// of the page that takes the keyboard focus (the page hands it on, and its buttons
// take none), so the keys work whatever was clicked last.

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
    const Qt::KeyboardModifiers tuslar = olay->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    switch (olay->key()) {
    case Qt::Key_Left:
        odak_tasi(-1, 0, tuslar);
        return true;
    case Qt::Key_Right:
        odak_tasi(1, 0, tuslar);
        return true;
    case Qt::Key_Up:
        odak_tasi(0, -1, tuslar);
        return true;
    case Qt::Key_Down:
        odak_tasi(0, 1, tuslar);
        return true;
    case Qt::Key_PageUp:
        odak_sayfa_tasi(-1, tuslar);
        return true;
    case Qt::Key_PageDown:
        odak_sayfa_tasi(1, tuslar);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        odak_onizle();
        return true;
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
        // Ctrl+Home and Ctrl+End take the focus cell to the first and last page.
        if (ctrl)
            odak_git(odak_konumu().value_or(0), 0, tuslar & Qt::ShiftModifier);
        else
            _ayir_tasi({.basa = true});
        return true;
    case Qt::Key_End:
        if (ctrl)
            odak_git(odak_konumu().value_or(0), static_cast<int>(_ayir_verileri.size()) - 1,
                     tuslar & Qt::ShiftModifier);
        else
            _ayir_tasi({.sona = true});
        return true;
    case Qt::Key_G:
        if (!ctrl)
            return false;
        _ayir_numaraya_tasi_kisayol(olay);
        return true;
    case Qt::Key_Space:
        if (ctrl)
            odak_secimi_degistir();
        else
            _ayir_buyut();
        return true;
    case Qt::Key_Escape:
        secimi_ve_hedefi_birak();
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
    case Qt::Key_D:
        if (!ctrl)
            return false;
        _ayir_cogalt();
        return true;
    case Qt::Key_B:
        // Ctrl+B a blank page after, Ctrl+Shift+B before.
        if (!ctrl)
            return false;
        _ayir_bos_sayfa_ekle(std::nullopt, !(olay->modifiers() & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

} // namespace nurvela
