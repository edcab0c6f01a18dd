#pragma once
// Commands that write one file from sources (birlestir, sayfalar) refuse a target
// that is one of their sources, as donustur, sikistir and sigdir do: the sources
// are read while the target is written, and a slip of the keyboard would replace
// a document with a part of itself for good. A person who means it says so with
// --kaynagin-ustune; the result is then written whole before it takes the
// source's place.

#include "compress/ayni_dosya.hpp"
#include "motor/komutlar.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace nurvela::motor {

inline constexpr const char* KAYNAGIN_USTUNE = "--kaynagin-ustune";

// Takes the option out of the arguments, wherever it stands; true when it was there.
inline bool kaynagin_ustune_al(Argumanlar& a)
{
    const auto yer = std::remove(a.begin(), a.end(), KAYNAGIN_USTUNE);
    const bool var = yer != a.end();
    a.erase(yer, a.end());
    return var;
}

// Throws "Hedef, kaynak dosyanın kendisi olamaz: <name>" when `hedef` is one of
// `kaynaklar`, unless the user asked for it.
inline void kaynak_ustune_yazilmasin(const std::filesystem::path& hedef,
                                     const std::vector<std::filesystem::path>& kaynaklar, bool izinli)
{
    if (izinli)
        return;
    for (const std::filesystem::path& k : kaynaklar)
        hedef_kaynak_olmasin(k, hedef);
}

} // namespace nurvela::motor
