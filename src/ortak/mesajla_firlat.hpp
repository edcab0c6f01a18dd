#pragma once
// Saying a caught failure again in other words, with the user's file name in
// them: the front door's sentences leave the name to the window, which shows it
// beside them; the command line and the compression engine put it in the text.

#include <exception>
#include <string>

namespace nurvela {

// Throws Hata(mesaj) in place of `hata`, carrying the cause `hata` carried (the
// library's own account) but not `hata` itself, whose words are in `mesaj`.
template <class Hata>
[[noreturn]] void mesajla_firlat(const std::exception& hata, const std::string& mesaj)
{
    try {
        std::rethrow_if_nested(hata);
    } catch (...) {
        std::throw_with_nested(Hata(mesaj));
    }
    throw Hata(mesaj);
}

} // namespace nurvela
