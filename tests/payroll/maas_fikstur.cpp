/*
 * Makes the inputs for payroll tests (heavy PDFs, a photo, a .docx) and wraps the job in an
 * environment that records what it reports. MaasOrtami connects a converter and its callbacks to
 * the members that calistir and guclu hand to the job. Log lines collect there until temizle, so a
 * test can compare them with tamam_satiri. klasor_icerigi turns a folder into a value that can be
 * compared before and after a run.
 */
#include "maas_fikstur.hpp"

#include "compress/sikistirma.hpp"
#include "donusturucu/kopru.hpp"
#include "ortak/sayi.hpp"
#include "resimli_pdf.hpp"

#include <vips/vips8>
#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace fs = std::filesystem;

namespace nurvela::test {

// Pages are 595 by 842 points (A4) and carry their number after `metin`, counted from 1. The size
// is given in binary megabytes: 0.5 asks for 524288 bytes.
void agir_pdf(const fs::path& hedef, int sayfa, double mb_sayfa, const std::string& metin)
{
    ResimliPdf p;
    for (int i = 1; i <= sayfa; ++i)
        p.sayfa({}, metin + " " + std::to_string(i), false, 595, 842,
                static_cast<std::size_t>(mb_sayfa * 1048576.0));
    p.kaydet(hedef);
}

void foto_yaz(const fs::path& hedef)
{
    // Smooth colour with grain, as a photo has.
    vips::VImage x = vips::VImage::xyz(600, 400);
    // The two bands of xyz hold each pixel's column and row. Scaling brings them into byte range:
    // column 599 gives about 254.6. The cast clips noise values that fall outside 0 to 255.
    vips::VImage r = x[0] * (255.0 / 600);
    vips::VImage g = x[1] * (255.0 / 400);
    vips::VImage b = vips::VImage::gaussnoise(600, 400, vips::VImage::option()->set("sigma", 20)->set("mean", 128));
    r.bandjoin({g, b}).cast(VIPS_FORMAT_UCHAR).jpegsave(hedef.c_str(), vips::VImage::option()->set("Q", 90));
}

namespace {

// Low byte first, as zip requires whatever the machine's own order: 0x1234 is written as 34 12.
void le16(std::string& s, std::uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// Low half first, so the signature 0x04034b50 comes out as the bytes 50 4B 03 04.
void le32(std::string& s, std::uint32_t v)
{
    le16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    le16(s, static_cast<std::uint16_t>(v >> 16));
}

// A zip archive with its entries stored (not compressed): all a .docx needs.
std::string zip(const std::vector<std::pair<std::string, std::string>>& dosyalar)
{
    // Local headers with their data gather in `arsiv`, the central directory in `dizin`; the
    // directory can only follow once all entries are written.
    std::string arsiv, dizin;
    for (const auto& [ad, icerik] : dosyalar) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(icerik.data()), static_cast<uInt>(icerik.size())));
        const auto boy = static_cast<std::uint32_t>(icerik.size());
        // Taken before the local header is appended, since the directory must point at its start.
        // After a first entry with a 5-byte name and 10 bytes of data, the next offset is 30 + 5 +
        // 10 = 45.
        const auto yer = static_cast<std::uint32_t>(arsiv.size());
        // Both kinds of header share most fields in the same order, so one function writes them
        // and `merkez` adds those found only in the directory. The order of the calls is the file
        // format.
        auto baslik = [&](std::string& s, bool merkez) {
            le32(s, merkez ? 0x02014b50 : 0x04034b50);
            if (merkez)
                le16(s, 20);                 // made by
            le16(s, 20);                     // needed to extract
            le16(s, 0);                      // flags
            le16(s, 0);                      // stored
            le16(s, 0);                      // time
            le16(s, 0x21);                   // date: 1980-01-01
            le32(s, crc);
            // Compressed and uncompressed size, equal because the data is stored as it is.
            le32(s, boy);
            le32(s, boy);
            le16(s, static_cast<std::uint16_t>(ad.size()));
            le16(s, 0);                      // extra
            if (merkez) {
                le16(s, 0);                  // comment
                le16(s, 0);                  // disk
                le16(s, 0);                  // internal attributes
                le32(s, 0);                  // external attributes
                le32(s, yer);
            }
            s += ad;
        };
        baslik(arsiv, false);
        arsiv += icerik;
        baslik(dizin, true);
    }
    // Must be read before the directory is appended, as the end record needs the place where it
    // starts.
    const auto dizin_yeri = static_cast<std::uint32_t>(arsiv.size());
    arsiv += dizin;
    le32(arsiv, 0x06054b50);
    le16(arsiv, 0);
    le16(arsiv, 0);
    // The entry count is written twice: for this disk and for the whole archive.
    le16(arsiv, static_cast<std::uint16_t>(dosyalar.size()));
    le16(arsiv, static_cast<std::uint16_t>(dosyalar.size()));
    le32(arsiv, static_cast<std::uint32_t>(dizin.size()));
    le32(arsiv, dizin_yeri);
    le16(arsiv, 0);
    return arsiv;
}

} // namespace

void docx_yaz(const fs::path& hedef, const std::vector<std::string>& paragraflar)
{
    // Each string becomes one paragraph with a single run; an empty list gives a document with an
    // empty body.
    std::string govde;
    for (const std::string& p : paragraflar)
        govde += "<w:p><w:r><w:t>" + p + "</w:t></w:r></w:p>";
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    dosya_yaz(hedef,
              zip({{"[Content_Types].xml",
                    xml + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
                   {"_rels/.rels",
                    xml + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                   {"word/document.xml",
                    xml + "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                          "<w:body>" + govde + "</w:body></w:document>"}}));
}

// The callbacks capture `this`, so the object has to stay at its address and outlive the work that
// reports to it. Log lines are added under the lock that satirlar() also takes.
MaasOrtami::MaasOrtami() : donusturucu(std::make_shared<Donusturucu>(gecici.yol()))
{
    donusturucuyu_bagla(baglam, donusturucu);
    bildirim.gunluk_satiri = [this](const std::string& s) {
        std::lock_guard k(kilit_);
        satirlar_.push_back(s);
    };
    bildirim.ilerleme = [this](double o) { ilerlemeler.push_back(o); };
    bildirim.ilerleme_bitti = [this] { ++bitirilen_asama; };
}

MaasSonucu MaasOrtami::calistir(const fs::path& kok, const fs::path& cikti, MaasAyari ayar)
{
    return maas_isi(kok, cikti, gecici.yol(), durum, baglam, bildirim, ayar);
}

// Gets no folders of its own; it is handed the same `durum` that calistir passes to the job.
MaasSonucu MaasOrtami::guclu()
{
    return maas_guclu_isi(durum, baglam, bildirim);
}

// Returns a copy made under the lock, so the caller can go through it while more lines arrive.
std::vector<std::string> MaasOrtami::satirlar() const
{
    std::lock_guard k(kilit_);
    return satirlar_;
}

std::string MaasOrtami::gunluk() const
{
    std::string metin;
    for (const std::string& s : satirlar())
        metin += s + "\n";
    return metin;
}

// Clears only what was recorded. `durum` and the temporary folder stay, so a second run continues
// from the state of the first.
void MaasOrtami::temizle()
{
    std::lock_guard k(kilit_);
    satirlar_.clear();
    ilerlemeler.clear();
    bitirilen_asama = 0;
}

std::string tamam_satiri(const MaasIsi& is, int evrak)
{
    const double once = _mb(is.birlesik), sonra = _mb(is.hedef);
    // The percentage is the saving: 10 MB down to 4 MB gives (1 - 0.4) * 100, written as "%60". A
    // size of 0 before gives 0 instead of a division by zero.
    return "  ✓ " + std::string(is.hys ? "[HYS]" : "[HYS dışı]") + " " + utf8(is.hedef.filename()) + ": " +
           std::to_string(evrak) + " evrak, " + sayi_yaz(once, 2) + " MB → " + sayi_yaz(sonra, 2) + " MB (%" +
           sayi_yaz(once > 0 ? (1 - sonra / once) * 100 : 0, 0) + ")";
}

std::vector<std::pair<std::string, std::string>> klasor_icerigi(const fs::path& klasor)
{
    std::vector<std::pair<std::string, std::string>> sonuc;
    // Paths are relative and use forward slashes, so copies of a folder in different places
    // compare equal. Empty folders leave no trace in the result.
    for (const auto& g : fs::recursive_directory_iterator(klasor))
        if (g.is_regular_file())
            sonuc.emplace_back(g.path().lexically_relative(klasor).generic_string(), dosya_oku(g.path()));
    // Directory iteration has no fixed order; sorting makes two listings comparable.
    std::sort(sonuc.begin(), sonuc.end());
    return sonuc;
}

} // namespace nurvela::test
