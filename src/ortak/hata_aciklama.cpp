/*
 * Rethrows a stored exception to learn its message, since an exception_ptr cannot be read
 * directly. zincir repeats that step to unwrap nested causes into a list. hata_nedenleri walks the
 * list forward without its head, hata_aciklamasi walks it backward with the head, and both format
 * entries through hata_ozeti.
 */
#include "ortak/hata_aciklama.hpp"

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

std::string beklenmeyen_hata_metni(const std::exception_ptr& hata)
{
    return "Beklenmeyen hata (" + hata_tur_adi(hata) + ").";
}

namespace {

// The failure and those it wraps, outermost first (at most 32: a loop is no chain).
std::vector<std::exception_ptr> zincir(const std::exception_ptr& hata)
{
    std::vector<std::exception_ptr> z;
    for (std::exception_ptr simdiki = hata; simdiki && z.size() < 32;) {
        z.push_back(simdiki);
        std::exception_ptr ic;
        try {
            std::rethrow_exception(simdiki);
        } catch (const std::nested_exception& n) {
            // An exception that wraps nothing goes to the catch-all instead, leaves `ic` null and
            // so ends the loop.
            ic = n.nested_ptr();
        } catch (...) {
        }
        simdiki = ic;
    }
    return z;
}

} // namespace

std::vector<std::string> hata_nedenleri(const std::exception_ptr& hata)
{
    std::vector<std::string> nedenler;
    const std::vector<std::exception_ptr> z = zincir(hata);
    // Starts at 1 because z[0] is `hata` itself; a null `hata` gives an empty list.
    for (std::size_t i = 1; i < z.size(); ++i)
        nedenler.push_back(hata_ozeti(z[i]));
    return nedenler;
}

std::string hata_aciklamasi(const std::exception_ptr& hata)
{
    // Innermost first, so the last line is always the failure that was caught.
    const std::vector<std::exception_ptr> z = zincir(hata);
    std::string govde;
    // When A wraps B: B's summary, the joining sentence, then A's summary.
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        if (it != z.rbegin())
            govde += "Bu hatayı sarmalayan hata:\n";
        govde += hata_ozeti(*it) + "\n";
    }
    return govde;
}

} // namespace nurvela
