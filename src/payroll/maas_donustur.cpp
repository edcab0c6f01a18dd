#include "payroll/maas_donustur.hpp"

#include <algorithm>
#include <deque>
#include <future>

namespace nurvela {

void sirayla_donustur(const std::vector<std::filesystem::path>& dosyalar, const PdfYapici& pdf_yap, int genislik,
                      std::stop_token dur,
                      const std::function<void(std::size_t, const DonusumSonucu&)>& tuket)
{
    const std::size_t n = dosyalar.size();
    const std::size_t en_cok = static_cast<std::size_t>(std::max(1, genislik));
    auto donustur = [&pdf_yap](const std::filesystem::path& dosya) {
        DonusumSonucu s;
        try {
            s.pdf = pdf_yap(dosya);
        } catch (...) {
            s.hata = std::current_exception();
        }
        return s;
    };
    // The futures of the conversions started and not handed on yet, oldest first.
    // A running one is always awaited: its future's destructor waits for it.
    std::deque<std::future<DonusumSonucu>> suren;
    std::size_t baslayan = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (baslayan < n && baslayan < i + en_cok && !dur.stop_requested())
            suren.push_back(std::async(std::launch::async, donustur, dosyalar[baslayan++]));
        if (suren.empty())
            return;   // stopped before this one started
        const DonusumSonucu sonuc = suren.front().get();
        suren.pop_front();
        if (dur.stop_requested())
            return;
        tuket(i, sonuc);
    }
}

} // namespace nurvela
