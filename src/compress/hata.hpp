#pragma once
// The engine's own failures: a short Turkish sentence naming the file, fit to be
// shown in a list row or a log line as it is.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace nurvela {

class SikistirmaHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nurvela
