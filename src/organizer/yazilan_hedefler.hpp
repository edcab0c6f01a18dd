#pragma once
// The target files that save jobs are writing, so that two jobs never write one
// file at once. Paths are compared as the file system compares them: two
// spellings of one file (another case, "a/../b", relative and absolute) are one
// target.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nurvela {

// The key of `yol` as a target: ad_anahtari of the absolute, lexically normal path.
std::u16string hedef_anahtari(const std::filesystem::path& yol);

// One instance for the program's life; any thread.
class YazilanHedefler {
    struct Kayitlar;

public:
    // The targets of one job, held until the reservation goes (moved into the job
    // and destroyed when it ends). Outlives the YazilanHedefler safely.
    class Rezervasyon {
    public:
        Rezervasyon(Rezervasyon&&) noexcept = default;
        Rezervasyon& operator=(Rezervasyon&& diger) noexcept;
        ~Rezervasyon();

    private:
        friend class YazilanHedefler;
        Rezervasyon(std::shared_ptr<Kayitlar> kayitlar, std::set<std::u16string> anahtarlar);
        void birak() noexcept;
        std::shared_ptr<Kayitlar> kayitlar_;
        std::set<std::u16string> anahtarlar_;
    };

    YazilanHedefler();

    // Reserves all of `hedefler`, or none: nothing when one of them is being
    // written by another job; then `dolu`, when given, receives that path as it
    // was passed in.
    std::optional<Rezervasyon> ayir(const std::vector<std::filesystem::path>& hedefler,
                                    std::filesystem::path* dolu = nullptr);

private:
    std::shared_ptr<Kayitlar> kayitlar_;
};

} // namespace nurvela
