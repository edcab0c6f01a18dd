#pragma once
// The one exception type of the PDF layer: every MuPDF failure becomes a PdfHatasi
// carrying MuPDF's own message, so callers can show or log it as it is.

#include <stdexcept>
#include <string>

namespace nurvela::pdf {

class PdfHatasi : public std::runtime_error {
public:
    explicit PdfHatasi(const std::string& mesaj, int kod = 0)
        : std::runtime_error(mesaj), kod_(kod) {}

    // MuPDF's error code (FZ_ERROR_*); 0 when the layer raised the failure itself.
    int kod() const noexcept { return kod_; }

private:
    int kod_;
};

// The system ran short of something while a file was being opened or read: too
// many files open at once, or memory. Not a fault of the file: callers must not
// word it as a damaged one.
class SistemKaynagiHatasi : public PdfHatasi {
public:
    enum class Tur { acik_dosya, bellek };
    SistemKaynagiHatasi(Tur tur, const std::string& mesaj) : PdfHatasi(mesaj), tur_(tur) {}
    Tur tur() const noexcept { return tur_; }

private:
    Tur tur_;
};

} // namespace nurvela::pdf
