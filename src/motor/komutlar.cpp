#include "motor/komutlar.hpp"

namespace nurvela::motor {

// One line per subcommand; the functions live in komut_<name>.cpp.

const std::vector<Komut>& komutlar()
{
    static const std::vector<Komut> tablo = {
    };
    return tablo;
}

} // namespace nurvela::motor
