#pragma once
// Word-processor documents and presentations to PDF: Word or PowerPoint through the
// Office worker where Office can exist, then LibreOffice, then a Turkish message
// naming every reason. One chain per converter: it owns the converter's Office
// worker and its LibreOffice search.

#include "donusturucu/donusturucu.hpp"
#include "donusturucu/ofis/libreoffice_bul.hpp"
#include "donusturucu/ofis/ofis_isci.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace nurvela {

// What the program fixes and its tests change.
struct OfisAyari {
    bool ofis_dene = OFIS_DESTEKLI;
    OfisIsci::OtomasyonYapici otomasyon = ofis_otomasyonu_yap;
    std::chrono::milliseconds ofis_zaman_asimi = OFIS_ZAMAN_ASIMI;
    std::chrono::milliseconds bosta_kapat = OFIS_BOSTA_KAPAT;
};

class OfisZinciri {
public:
    OfisZinciri(std::filesystem::path gecici_klasor, DurumBildir bildir, OfisAyari ayar = {});

    // Writes the PDF of `kaynak` (a word-processor document or a presentation, by
    // `tur`) to `hedef`, or throws DonusumHatasi with the reasons of every way tried.
    void ofis_pdf(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, DosyaTuru tur);

    // The LibreOffice program, searched once for this chain.
    std::optional<std::filesystem::path> libreoffice_bul();
    // One LibreOffice run in its own work folder inside the temporary folder.
    void libre_donustur(const std::filesystem::path& soffice, const std::filesystem::path& kaynak,
                        const std::filesystem::path& hedef);

    void kapat() { isci_.kapat(); }
    const OfisIsci& isci() const { return isci_; }

private:
    bool ofis_ile(const std::filesystem::path& kaynak, const std::filesystem::path& hedef, DosyaTuru tur);

    std::filesystem::path gecici_klasor_;
    DurumBildir bildir_;
    OfisAyari ayar_;
    OfisIsci isci_;
    LibreOfficeArayici libre_;
};

} // namespace nurvela
