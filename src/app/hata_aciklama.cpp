/*
 * Turns a caught exception into text by rethrowing it and catching it by type. hata_aciklamasi
 * follows the nested exceptions and has hata_ozeti describe each one. The message part comes from
 * hata_mesaji, empty for a null pointer or a foreign type.
 */
#include "app/hata_aciklama.hpp"

#include <vector>

namespace nurvela {

std::string hata_mesaji(const std::exception_ptr& hata)
{
    if (!hata)
        return {};
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

std::string hata_ozeti(const std::exception_ptr& hata)
{
    std::string mesaj = hata_mesaji(hata);
    return mesaj.empty() ? hata_tur_adi(hata) : hata_tur_adi(hata) + ": " + mesaj;
}

std::string hata_aciklamasi(const std::exception_ptr& hata)
{
    // Walk outwards-in, then print innermost first.
    std::vector<std::exception_ptr> zincir;
    // A failure that wraps nothing leaves ic null, which ends the walk; a longer chain stops after
    // 32 links.
    for (std::exception_ptr simdiki = hata; simdiki && zincir.size() < 32;) {
        zincir.push_back(simdiki);
        std::exception_ptr ic;
        try {
            std::rethrow_exception(simdiki);
        } catch (const std::nested_exception& n) {
            ic = n.nested_ptr();
        } catch (...) {
        }
        simdiki = ic;
    }
    std::string govde;
    for (auto it = zincir.rbegin(); it != zincir.rend(); ++it) {
        // For B wrapping A: A's line, this heading, then B's line.
        if (it != zincir.rbegin())
            govde += "Bu hatayı sarmalayan hata:\n";
        govde += hata_ozeti(*it) + "\n";
    }
    return govde;
}

} // namespace nurvela
