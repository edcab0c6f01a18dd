#pragma once
// A load's outcome in its status label: green success text, or, when some inputs
// were not taken, an orange link "… · ⚠ n dosya alınamadı (ayrıntı için tıklayın)"
// that reopens the failure window. UI thread only.

#include "app/basarisizlar.hpp"

#include <functional>

class QLabel;

namespace nurvela {

// `hata_penceresi` opens the failure window for a list (the shell's _hata_penceresi);
// it is called at once when there are failures, and again on each left click.
void yukleme_sonucu_goster(QLabel* etiket, const QString& basari_metni, const Basarisizlar& basarisizlar,
                           const std::function<void(const Basarisizlar&)>& hata_penceresi);

// Whether the label currently carries the click action of an earlier result.
bool tiklanabilir_mi(const QLabel* etiket);

} // namespace nurvela
