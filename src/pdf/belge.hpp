#pragma once
// An open PDF document. Opening tries the empty password at once, so a document
// that needs a user password is known as locked before anything reads its pages;
// every page operation on a locked document throws.

#include "pdf/tutamak.hpp"

#include <filesystem>
#include <string>

namespace nurvela::pdf {

class Belge {
public:
    // Opens a PDF file. A damaged, empty, missing or non-PDF file throws PdfHatasi
    // with MuPDF's message. A document that needs a password opens locked.
    static Belge ac(const std::filesystem::path& yol);

    // The same, with the whole file read into memory first. For work that reads
    // the same objects again and again (saving with duplicate removal compares
    // every pair of streams): from memory that costs copies, from a file it costs
    // a seek and a read each time, many times slower.
    static Belge bellekte_ac(const std::filesystem::path& yol);

    // A new, empty PDF document.
    static Belge yeni();

    Belge() = default;

    bool kilitli() const noexcept { return kilitli_; }
    bool sifre_dene(const std::string& sifre);
    bool onarildi() const; // MuPDF had to rebuild the cross-reference table

    int sayfa_sayisi() const;
    // The page's rectangle in points, its /Rotate applied (what a viewer shows).
    fz_rect sinir(int sayfa) const;
    // The page's /Rotate (inherited values included), normalised to 0, 90, 180 or 270.
    int dondurme(int sayfa) const;
    void dondurme_yaz(int sayfa, int derece);

    // Borrowed pointers for code that talks to MuPDF directly through mu().
    pdf_document* pdf() const noexcept { return d_.get(); }
    fz_document* fz() const noexcept { return d_ ? &d_.get()->super : nullptr; }

    // Throws unless the document is open and unlocked.
    void okunabilir_mi() const;

private:
    explicit Belge(BelgeTutamak d) : d_(std::move(d)) {}
    void sifresiz_dene();
    BelgeTutamak d_;
    bool kilitli_ = false;
};

// Normalises any multiple of 90 (negative too) to 0, 90, 180 or 270.
int dondurme_duzelt(int derece);

} // namespace nurvela::pdf
