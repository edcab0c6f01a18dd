#pragma once
// The two posting helpers behind Kabuk::_progress and Kabuk::_durum_asama: they
// may be called from any thread and touch the widget only inside the posted
// closure, and only if it still exists then.

#include "app/ui_kuyrugu.hpp"

#include <QString>

#include <optional>

class QLabel;
class QProgressBar;

namespace nurvela {

// Progress bars run from 0 to this value, so a fraction keeps three digits.
inline constexpr int PROGRESS_OLCEGI = 1000;

void progress_gonder(const UiKanali& kanal, QProgressBar* bar, std::optional<double> oran);
void durum_asama_gonder(const UiKanali& kanal, QLabel* etiket, const QString& metin);

} // namespace nurvela
