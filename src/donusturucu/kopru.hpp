#pragma once
// The bridge between the window's modes and the converter: an accepted file in,
// the path of a PDF out, and every failure a DonusumHatasi the modes can show.
// The window owns the converter and the error log; it calls this with both.

#include "donusturucu/donusturucu.hpp"
#include "ortak/is_baglami.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace nurvela {

// `donusturucu` is null in the PDF-only state; `donusturucu_hatasi` then tells why
// ("<type>: <message>"). PDFs pass unchanged there, every other file is refused.
// An unforeseen failure is logged under "Dönüştürme: <name>" and becomes
// "Beklenmeyen hata (<type>).". Called from background threads.
std::filesystem::path guvenli_pdf_yap(Donusturucu* donusturucu, const std::string& donusturucu_hatasi,
                                      const std::filesystem::path& dosya_yolu, const HataGunlugu& gunluk);

// Gives a job context the converter: pdf_yap through guvenli_pdf_yap, pdf_birak
// to Donusturucu::birak. The context shares the converter's ownership.
void donusturucuyu_bagla(IsBaglami& baglam, std::shared_ptr<Donusturucu> donusturucu,
                         const std::string& donusturucu_hatasi = {});

} // namespace nurvela
