#pragma once
// Telling the user that a PDF was opened through qpdf's repair (pdf/onarim.hpp):
// a warning toast "⚠ <name> onarılarak açıldı", once per file while the window
// lives, and a line in the error log. Whichever job opened the file (a load, a
// save, a merge, a thumbnail), the toast is posted to the window.

#include "ortak/ui_kanali.hpp"

#include <QPointer>
#include <QWidget>

namespace nurvela {

// Reports repairs to `pencere` through `kanal` from now on.
void onarim_bildirimi_kur(UiKanali kanal, QPointer<QWidget> pencere);
// Stops reporting (the window is going).
void onarim_bildirimi_kaldir();

} // namespace nurvela
