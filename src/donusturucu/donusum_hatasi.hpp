#pragma once
// The one failure meant for the user's eyes: its message is a short Turkish
// sentence that every caller shows as it is, without a type name in front.

#include <stdexcept>
#include <string>

namespace nurvela {

class DonusumHatasi : public std::runtime_error {
public:
    explicit DonusumHatasi(const std::string& mesaj) : std::runtime_error(mesaj) {}
};

} // namespace nurvela
