#pragma once
// The two posting helpers every job uses to report to its widgets, callable from
// any thread. The widgets are guarded handles the page took on the UI thread when
// it started the job; the closure touches a widget only if it still exists then.

#include "ortak/ui_kanali.hpp"

#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QProgressBar;

namespace nurvela {

// Progress bars run from 0 to this value, so a fraction keeps three digits.
inline constexpr int PROGRESS_OLCEGI = 1000;

// Shows and moves (oran 0..1) or hides (nullopt) a progress bar. A bar is created
// hidden and in no layout; the first call places it at the end of its parent's
// row, 8 px from its neighbours on each side, and hiding takes it out again.
void _progress(const UiKanali& kanal, const QPointer<QProgressBar>& bar, std::optional<double> oran);

// Sets a status label's text in "gray50" (the in-between states of a job).
void _durum_asama(const UiKanali& kanal, const QPointer<QLabel>& etiket, const QString& metin);

} // namespace nurvela
