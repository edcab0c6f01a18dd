#pragma once
// The temporary folder of one run: a new, uniquely named folder under the system's
// temporary folder, removed with everything in it when this object goes.

#include <filesystem>

namespace nurvela {

class CalismaKlasoru {
public:
    CalismaKlasoru();
    ~CalismaKlasoru();
    CalismaKlasoru(const CalismaKlasoru&) = delete;
    CalismaKlasoru& operator=(const CalismaKlasoru&) = delete;

    const std::filesystem::path& yol() const { return yol_; }

private:
    std::filesystem::path yol_;
};

} // namespace nurvela
