/*
 * Turns a failure into its bare class name: the dynamic type's name is demangled, a
 * nested-exception wrapper is taken off, then template arguments and qualifiers are cut. The
 * exception_ptr form rethrows to reach the object.
 */
#include "ortak/tur_adi.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace nurvela {
namespace {

std::string sade_ad(const std::type_info& tur)
{
    int durum = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> acik(abi::__cxa_demangle(tur.name(), nullptr, nullptr, &durum),
                                                std::free);
    std::string ad = (durum == 0 && acik) ? acik.get() : tur.name();
    // std::throw_with_nested throws a library wrapper around the failure it was given.
    const std::string sarici = "std::_Nested_exception<";
    if (ad.rfind(sarici, 0) == 0 && ad.back() == '>')
        ad = ad.substr(sarici.size(), ad.size() - sarici.size() - 1);
    // Drop template arguments and the namespaces in front.
    if (const auto acil = ad.find('<'); acil != std::string::npos)
        ad.erase(acil);
    // Done after the template arguments are gone, as a "::" inside them would be found first:
    // "nurvela::PdfHatasi" gives "PdfHatasi".
    if (const auto ayrac = ad.rfind("::"); ayrac != std::string::npos)
        ad.erase(0, ayrac + 2);
    return ad;
}

} // namespace

std::string hata_tur_adi(const std::exception& hata)
{
    return sade_ad(typeid(hata));
}

std::string hata_tur_adi(const std::exception_ptr& hata)
{
    if (!hata)
        return "Bilinmeyen";
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        return hata_tur_adi(e);
    } catch (...) {
        // Has a type to give only while the exception is being handled, so it is asked inside the
        // handler.
        if (const std::type_info* tur = abi::__cxa_current_exception_type())
            return sade_ad(*tur);
    }
    return "Bilinmeyen";
}

} // namespace nurvela
