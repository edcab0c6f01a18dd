/*
 * Guards a job list and a map of split parts with one mutex, which each method takes once and
 * holds while it copies, swaps or edits what it needs. The mutex is not recursive, so a method
 * here must not call another one while it holds the lock. Two calls in a row are two separate
 * locks, and another thread may change the state between them.
 */
#include "payroll/maas_durumu.hpp"

#include "ortak/dosya.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace nurvela {

std::vector<MaasIsi> MaasDurumu::son_isler() const
{
    std::lock_guard k(kilit_);
    return son_isler_;
}

void MaasDurumu::son_isleri_koy(std::vector<MaasIsi> isler)
{
    std::vector<MaasIsi> eski;
    {
        // Under the lock the old list is swapped out and cut down to the entries whose merged file
        // the new list does not name. The deletions come after the lock is released, so slow disk
        // work holds up no reader.
        std::lock_guard k(kilit_);
        eski = std::exchange(son_isler_, std::move(isler));
        std::erase_if(eski, [&](const MaasIsi& e) {
            return std::any_of(son_isler_.begin(), son_isler_.end(),
                               [&](const MaasIsi& y) { return y.birlesik == e.birlesik; });
        });
    }
    for (const MaasIsi& is : eski) {
        std::error_code ec;
        fs::remove(is.birlesik, ec);
    }
}

bool MaasDurumu::is_yok() const
{
    std::lock_guard k(kilit_);
    return son_isler_.empty();
}

std::map<fs::path, std::vector<fs::path>> MaasDurumu::parcalar() const
{
    std::lock_guard k(kilit_);
    return parcalar_;
}

void MaasDurumu::parcalari_sifirla()
{
    std::lock_guard k(kilit_);
    parcalar_.clear();
}

void MaasDurumu::parcalari_kaydet(const fs::path& cikti, std::vector<fs::path> parcalar)
{
    std::lock_guard k(kilit_);
    parcalar_[cikti] = std::move(parcalar);
}

std::optional<std::vector<fs::path>> MaasDurumu::parcalari_al(const fs::path& cikti)
{
    std::lock_guard k(kilit_);
    const auto it = parcalar_.find(cikti);
    if (it == parcalar_.end())
        return std::nullopt;
    std::vector<fs::path> sonuc = std::move(it->second);
    parcalar_.erase(it);
    return sonuc;
}

std::vector<std::string> MaasDurumu::korunan_adlar() const
{
    std::lock_guard k(kilit_);
    std::vector<std::string> adlar;
    for (const MaasIsi& is : son_isler_)
        adlar.push_back(utf8(is.hedef.filename()));
    for (const auto& [cikti, parcalar] : parcalar_)
        for (const fs::path& p : parcalar)
            adlar.push_back(utf8(p.filename()));
    return adlar;
}

} // namespace nurvela
