#pragma once
// An open PDF document. Opening tries the empty password at once, so a document
// that needs a user password is known as locked before anything reads its pages;
// every page operation on a locked document throws.

#include "pdf/hata.hpp"
#include "pdf/opak.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace nurvela::pdf {

// A rectangle in points (or pixels), x to the right and y downwards as MuPDF
// measures a page.
struct Dikdortgen {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    float en() const noexcept { return x1 - x0; }
    float boy() const noexcept { return y1 - y0; }
};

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
    // The file the document was opened from; empty for a new document.
    const std::filesystem::path& yol() const noexcept { return yol_; }
    bool sifre_dene(const std::string& sifre);
    bool onarildi() const; // MuPDF had to rebuild the cross-reference table
    // Opened from qpdf's repair of its file (onarim.hpp), not from the file itself.
    bool onarilarak_acildi() const noexcept { return onarilarak_acildi_; }
    // For the repair: the document read from the repaired copy stands for `kaynak`.
    void onarilmis_kaynak(const std::filesystem::path& kaynak)
    {
        yol_ = kaynak;
        onarilarak_acildi_ = true;
    }

    int sayfa_sayisi() const;
    // The page's rectangle in points, its /Rotate applied (what a viewer shows).
    Dikdortgen sinir(int sayfa) const;
    // The page's /Rotate (inherited values included), normalised as dondurme_duzelt does.
    int dondurme(int sayfa) const;
    void dondurme_yaz(int sayfa, int derece);

    // A text entry of the document information dictionary (/Info), UTF-8;
    // nothing when the entry is absent.
    std::optional<std::string> bilgi(const std::string& anahtar) const;
    // Sets one, creating /Info when the document has none.
    void bilgi_yaz(const std::string& anahtar, const std::string& deger);

    // Inserts an empty page of `en` x `boy` points before page `konum` (-1: after
    // the last one).
    void bos_sayfa_ekle(float en, float boy, int konum = -1);
    // Deletes pages [ilk, son). A range outside the document throws.
    void sayfalari_sil(int ilk, int son);

    // Borrowed pointers for the layer's own code; outside the layer the types are opaque.
    pdf_document* pdf() const noexcept { return d_.get(); }
    fz_document* fz() const noexcept;

    // Throws unless the document is open and unlocked.
    void okunabilir_mi() const;

private:
    explicit Belge(Opak<pdf_document> d) : d_(std::move(d)) {}
    void sifresiz_dene();
    Opak<pdf_document> d_;
    std::filesystem::path yol_;
    bool kilitli_ = false;
    bool onarilarak_acildi_ = false;
};

// Normalises any angle (negative too) to 0, 90, 180 or 270, as MuPDF draws a
// page: to the nearest quarter turn, 45 going up (60 -> 90, 135 -> 180, 315 -> 0).
int dondurme_duzelt(int derece);

} // namespace nurvela::pdf
