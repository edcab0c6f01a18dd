#pragma once
// What a payroll run leaves for the passes after it: the job list of the last run
// and the parts each split output was cut into. The run, the strong pass and the
// page share one MaasDurumu through shared ownership; every read and write goes
// through its one lock, and readers get copies, so no thread ever sees a
// half-built list.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace nurvela {

// One output of the last run.
struct MaasIsi {
    std::filesystem::path birlesik;   // the merged file before compression, in the temporary folder
    std::filesystem::path hedef;      // the output path
    bool hys = true;
};

class MaasDurumu {
public:
    std::vector<MaasIsi> son_isler() const;
    // Replaces the last run's jobs; their merged files, which only the passes on
    // those jobs read, are removed (those the new list still names are kept).
    void son_isleri_koy(std::vector<MaasIsi> isler);
    bool is_yok() const;

    std::map<std::filesystem::path, std::vector<std::filesystem::path>> parcalar() const;
    void parcalari_sifirla();
    void parcalari_kaydet(const std::filesystem::path& cikti, std::vector<std::filesystem::path> parcalar);
    // Takes an output's parts out of the map: the strong pass writes it whole again.
    std::optional<std::vector<std::filesystem::path>> parcalari_al(const std::filesystem::path& cikti);

    // The file names no split may delete or overwrite: every output of the last run
    // and every part recorded since.
    std::vector<std::string> korunan_adlar() const;

private:
    mutable std::mutex kilit_;
    std::vector<MaasIsi> son_isler_;
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> parcalar_;
};

} // namespace nurvela
