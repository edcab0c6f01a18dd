#pragma once
// School folders made at test time: payroll PDFs of a chosen weight, photos, Word
// documents, and running the payroll job on them with a real converter.

#include "payroll/maas_isi.hpp"

#include "donusturucu/donusturucu.hpp"
#include "fikstur.hpp"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nurvela::test {

// `sayfa` A4 pages with the text "<metin> <n>", each carrying `mb_sayfa` MB of
// random bytes that no compression can shrink and rasterizing drops.
void agir_pdf(const std::filesystem::path& hedef, int sayfa, double mb_sayfa, const std::string& metin = "Sayfa");

// A photo-like 600 x 400 JPEG.
void foto_yaz(const std::filesystem::path& hedef);

// A Word document (.docx) with one paragraph per entry, written as a zip by hand.
void docx_yaz(const std::filesystem::path& hedef, const std::vector<std::string>& paragraflar);

// The job with a converter of its own, collecting what it reports.
class MaasOrtami {
public:
    MaasOrtami();

    MaasSonucu calistir(const std::filesystem::path& kok, const std::filesystem::path& cikti, MaasAyari ayar = {});
    MaasSonucu guclu();

    // Every log line so far, each followed by '\n' (as the log box shows them).
    std::string gunluk() const;
    std::vector<std::string> satirlar() const;
    void temizle();

    std::filesystem::path pdf_yap(const std::filesystem::path& dosya) { return baglam.pdf_yap(dosya); }

    GeciciKlasor gecici{"nurvela_maas_"};
    std::shared_ptr<Donusturucu> donusturucu;
    MaasDurumu durum;
    IsBaglami baglam;
    MaasBildirimi bildirim;
    std::vector<double> ilerlemeler;
    int bitirilen_asama = 0;

private:
    mutable std::mutex kilit_;
    std::vector<std::string> satirlar_;
};

// "  ✓ [HYS] <name>: <n> evrak, <before> MB → <after> MB (%<saving>)" for a job of the run.
std::string tamam_satiri(const MaasIsi& is, int evrak);

// Whole contents of every file under `klasor`, by relative path: to check that a
// run left the sources as they were.
std::vector<std::pair<std::string, std::string>> klasor_icerigi(const std::filesystem::path& klasor);

} // namespace nurvela::test
