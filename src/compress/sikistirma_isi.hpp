// The compress mode's job without a window: every listed PDF compressed into the
// output folder as "<name>_kucuk.pdf", one after the other, a result text per row
// and a summary at the end. The mode's page runs it on its background thread and
// shows what it reports; nurvela-motor and the tests call it directly.
#pragma once

#include "ortak/is_baglami.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nurvela {

// The job's own copy of one row, taken when the run starts.
struct SikistirmaGirdisi {
    std::filesystem::path yol;
    double once_mb = 0; // measured when the row was added
};

struct SikistirmaOzeti {
    std::string metin;  // "✔ Bitti: 42.3 MB → 12.8 MB" and what follows it
    bool uyari = false; // the total target was missed: shown in the warning colour
    int hata = 0;
    std::vector<std::filesystem::path> ciktilar; // per row; empty for a row that failed
};

// `mod` is "maks", "metin" or "hedef"; `hedef_mb_toplam` is given for "hedef" only
// and is shared out in proportion to the rows' sizes. Reports a result text per
// row (satir_bitti) and the share done after each file (ilerleme); once `dur` is
// asked, no further file is started.
SikistirmaOzeti sikistirma_isi(const std::vector<SikistirmaGirdisi>& girdiler,
                               const std::filesystem::path& cikti_klasoru, const std::string& mod,
                               std::optional<double> hedef_mb_toplam, const IsBildirimi& bildirim = {},
                               std::stop_token dur = {});

// The texts the job writes, kept apart so they read the same wherever they appear.
std::string satir_sonucu(double once_mb, double sonra_mb);   // "→ 12.80 MB  (%70 küçüldü)"
std::string hata_sonucu(const std::string& mesaj);           // "❌ " and the first 30 characters
std::string ozet_metni(double once_toplam, double sonra_toplam, int hata, std::optional<double> hedef_mb_toplam,
                       bool* uyari = nullptr);

} // namespace nurvela
