#pragma once
// Conversion through the front door for the subcommands: the failures a user
// should read stay as they are, anything unforeseen gets the window's wording.

#include "donusturucu/donusturucu.hpp"

#include <filesystem>

namespace nurvela::motor {

std::filesystem::path pdfe_cevir(Donusturucu& donusturucu, const std::filesystem::path& kaynak);

} // namespace nurvela::motor
