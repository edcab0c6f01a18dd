/*
 * Claims a fresh temporary folder on construction and deletes it on destruction.
 */
#include "app/calisma_klasoru.hpp"

#include "pdf/dosya.hpp"

namespace fs = std::filesystem;

namespace nurvela {

CalismaKlasoru::CalismaKlasoru()
{
    const fs::path kok = fs::temp_directory_path();
    for (;;) {
        fs::path aday = kok / ("nurvela_" + rastgele_hex6());
        if (fs::create_directory(aday)) {   // false: the name is taken, try another
            yol_ = std::move(aday);
            return;
        }
    }
}

CalismaKlasoru::~CalismaKlasoru()
{
    // The error code keeps the destructor from throwing; what cannot be deleted stays behind.
    std::error_code ec;
    fs::remove_all(yol_, ec);
}

} // namespace nurvela
